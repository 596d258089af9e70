/// The scene "Zones": a carousel of islands, one for each zone and one still to come.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace pan {

class Animator;
class Label;
class SnapScroller;

/// What the cards know of the carousel.
struct IslandContext {
  int SelectedIndex = -1;
  std::function<void(int)> OnCellClicked;
};

/// One card of the carousel.
class IslandElement final : public Component {
 public:
  void SetupContext(std::shared_ptr<const IslandContext> context) { Context = std::move(context); }
  void SetVisible(bool visible) { node.SetActive(visible); }
  bool IsVisible() const { return node.IsActiveSelf(); }
  /// From 0 at the carousel's left end to 1 at its right.
  void UpdatePosition(float position);

  /// Shakes if it is selected but locked, and tells the carousel.
  void OnClick();
  HANDLERS(OnClick)

  /// The zone that it stands for.
  int Index = -1;

 private:
  void Start() override;
  void OnEnable() override { UpdatePosition(currentPosition); }
  bool IsLocked() const;
  Routine Shake();

  Ref<Animator> animator;
  /// A card whose zone needs no keys has none.
  Ref<Node> keyCount;
  Ref<Label> textKey;
  int unlockKeyThreshold = 0;
  /// Grey while it is locked.
  std::vector<Ref<Node>> imageElements;
  Ref<Node> padlock;
  Sound lockedAudio{"ui/deny"};
  FIELDS(animator, keyCount, textKey, unlockKeyThreshold, imageElements, padlock, lockedAudio)

  std::shared_ptr<const IslandContext> Context;
  float currentPosition = 0;
};

/// The first tap on a card brings it to the middle, and the second enters its zone.
class IslandPanelController final : public Component {
 public:
  void SelectCell(int index);
  void UpdateSelection(int index);
  void UpdatePosition(float position);
  void Refresh() { UpdatePosition(currentPosition); }
  /// Returns to the zone that the player came from.
  void OnClickBack();
  HANDLERS(OnClickBack)

  const std::shared_ptr<IslandContext> Context = std::make_shared<IslandContext>();

 private:
  void Start() override;
  void Update() override;
  void UpdateCells(float firstPosition, int firstIndex);
  bool IsLeaving() const;
  Routine DelayClose(int zoneIndex);

  Ref<SnapScroller> scroller;
  Ref<Animator> rootZone;
  /// It has the clips "on", "idle" and "off".
  Ref<Animator> airplane;
  std::vector<Ref<IslandElement>> pool;
  /// From card to card, and to the middle one, in lengths of the carousel.
  float cellInterval = 0.2;
  float scrollOffset = 0.5;
  bool loop = false;
  Sound music{"music/zones"};
  FIELDS(scroller, rootZone, airplane, pool, cellInterval, scrollOffset, loop, music)

  float currentPosition = 0;
  bool isQuit = false;
};

}  // namespace pan
