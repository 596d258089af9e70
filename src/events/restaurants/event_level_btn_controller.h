/// The rows of an event restaurant's level list, their level buttons and the key box that closes the list.
#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class Animator;
class EventLevelBoxController;
class EventLevelSelectorController;
class Image;
class Label;

/// One level of the list. It may be chosen up to the level that the player has reached.
class EventLevelBtnController final : public Component {
 public:
  /// The button settles a moment later: shows its key, and selects itself when it is the list's focus.
  void Init(int _chapter, int _index);
  /// Does nothing for a level that is out of reach.
  void OnSelectLevel();
  /// A tap: selects the level, or says which level unlocks a locked one.
  void OnClickFace();
  void OnLostFocus();
  HANDLERS(OnSelectLevel, OnClickFace)

  int chapter = 0;
  int index = 0;
  bool canInteract = false;
  bool isLocked = false;

 private:
  void Settle();

  /// Won, the one to play, and out of reach.
  std::vector<Picture> cakeSprites;
  Ref<Image> cakeBackground;
  Ref<Node> focusFrame;
  Ref<Node> key;
  Ref<Label> levelIndex;
  FIELDS(cakeSprites, cakeBackground, focusFrame, key, levelIndex)

  Ref<EventLevelSelectorController> levelSelector;
};

/// A row of up to three levels. The last row carries the key box, in the first slot after its levels.
class EventLevelBtnContainer final : public Component {
 public:
  /// On the template: makes a row.
  Ref<EventLevelBtnContainer> Spawn(int chapter, const std::vector<int>& levelsIndex, Node& parent,
                                    bool isLastContainer);
  void Init(int chapter, const std::vector<int>& levelsIndex, bool isLastContainer);
  Ref<EventLevelBtnController> GetLevelBtn(int chapter, int id) const;

 private:
  std::vector<Ref<EventLevelBtnController>> levelBtns;
  Template keyBoxPrefab;
  FIELDS(levelBtns, keyBoxPrefab)

  Ref<EventLevelBoxController> keyBox;
};

/// The box at the end of the list. It counts the keys of the segment; full, it opens once and pays, and before that
/// a tap previews what it holds.
class EventLevelBoxController final : public Component {
 public:
  /// On the template: makes a box.
  Ref<EventLevelBoxController> Spawn(Vec2 localSpawnPos, Node& parent);
  void OnClickBox();
  HANDLERS(OnClickBox)

  int totalLevels = 0;
  int totalKeys = 0;

 private:
  void Start() override;

  Ref<Animator> boxSkeleton;
  Ref<Label> keyCountText;
  Template openBoxEffect;
  Template introPrefab;
  Sound openSound{"reward/chest_open"};
  FIELDS(boxSkeleton, keyCountText, openBoxEffect, introPrefab, openSound)

  Ref<EventLevelSelectorController> levelSelector;
  int chapter = 0;
  bool hasClickOpenBox = false;
};

}  // namespace pan
