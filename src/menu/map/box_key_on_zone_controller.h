#pragma once

#include <optional>

#include "core/rewards/reward_panel_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class Animator;
class Button;
class Label;
class LevelSelectorController;
class MainMenuController;
class RestaurantCollection;

/// A chest on the map's trail. It fills with the keys of its restaurant's levels, and opening it leads on to the next
/// levels or the next restaurant.
class BoxKeyOnZoneController final : public Component {
 public:
  /// Counts the keys again, leaving out one that has yet to fly in.
  void LoadData();
  bool IsOpenable() const { return CountKeys() == totalLevels; }
  void BTN_OnClick_Box();
  HANDLERS(BTN_OnClick_Box)

  /// Hops, as when a key lands in it.
  void OnTouch();
  /// Keeps calling for attention.
  void SetAnimChestTut();

  /// The keys of its own restaurant that it needs, and those of all the restaurants before.
  int totalLevels = 0;
  int numberKeyPreviousRes = 0;
  int chapter = 1;
  /// How many level buttons the trail shows while this chest is due.
  int level = 0;
  /// Whether it is its restaurant's last.
  bool isChangeRes = false;

 private:
  void OnEnable() override;
  void Start() override { LoadData(); }

  /// Never more than it needs. `inFlight` keys are not counted yet.
  int CountKeys(int inFlight = 0) const;
  void ShowKeys(int keys);
  void OfferTutorial();
  RestaurantCollection& Map() const;
  void RecordOpening(MainMenuController& menu);
  bool CompletesRestaurant() const;
  Routine Open(Ref<MainMenuController> menu);
  Routine DelayOpenBox(Ref<LevelSelectorController> list);
  void LoadMap();

  Ref<Animator> boxSkeleton;
  Ref<Button> btnBox;
  Ref<Label> keyCountText;
  Template keyPanelPrefab;
  FIELDS(boxSkeleton, btnBox, keyCountText, keyPanelPrefab, totalLevels, numberKeyPreviousRes, chapter, level,
         isChangeRes)

  Task unlocking;
  bool isOpening = false;
  std::optional<RewardOffer> promisedReward;
};

}  // namespace pan
