#pragma once

#include <string>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class Animator;
class Label;
class LevelSelectorController;

/// The box at the end of a segment in the level list. It counts the segment's keys, and when all are in it opens the
/// segment's chest on the map, or itself where there is none.
class KeyBoxBtnController final : public Component {
 public:
  /// On the template: makes a box.
  Ref<KeyBoxBtnController> Spawn(Vec2 localSpawnPos, Node& parent);

  void OnClickBox();
  /// A tap that does not wait for the key to land.
  void OnClickBoxTut();
  /// Hands the reward over, whatever the count.
  void OpenBox();
  /// Taps the chest on the map instead, if that is full.
  void OnClickBox_2();
  /// Opens a full box without its reward, and tells whether it did.
  bool CanUnboxClaimRestaurantReward();
  HANDLERS(OnClickBox, OnClickBoxTut, OpenBox, OnClickBox_2)

 private:
  void Start() override;
  void Update() override;

  Routine CollectKey();
  Routine FlyKeyFrom(int levelId);
  void CallForOpening();
  /// Lifts the lid, unless that has happened. Returns whether it did.
  bool LiftLid();
  void ShowCount(int keys);

  Ref<Animator> boxSkeleton;
  Ref<Animator> keySkeleton;
  Ref<Label> keyCountText;
  Ref<Animator> KeyCountPanel;
  Template keyPanelPrefab;
  Template keyPropPrefab;
  Sound keyReceivedAudio{"reward/key"};
  Ref<Node> hand;
  FIELDS(boxSkeleton, keySkeleton, keyCountText, KeyCountPanel, keyPanelPrefab, keyPropPrefab, keyReceivedAudio, hand)

  Ref<LevelSelectorController> levelSelector;
  int chapter = 0;
  int totalLevels = 0;
  int totalKeys = 0;
  int totalLevelRestaurant = 0;
  bool hasClickOpenBox = false;
  bool isCollectingKey = true;

  /// When the screen was last touched.
  double instructionTime = 0;
  bool canInstruction = false;
  std::string ABtesting;
};

}  // namespace pan
