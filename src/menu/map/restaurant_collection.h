#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class Animator;
class BoxKeyOnZoneController;
class ButtonLevelUI;
class Label;
class RestaurantButton;
class ScrollView;

/// The scrolling map of one zone, with its restaurants, its chests and the trail of levels between them. The main menu
/// makes it from the templates "ZoneMap0" to "ZoneMap3" and calls `InitiateResBtns`, `LoadData` and
/// `LoadBaseLevelData`, in that order.
class RestaurantCollection final : public Component {
 public:
  /// A zone's first three restaurants have a stretch of trail, a segment, each.
  static constexpr int kSegments = 3;
  using Buttons = std::vector<Ref<ButtonLevelUI>>;

  /// Dims the locked restaurants, and introduces a zone that is seen for the first time.
  void InitiateResBtns();
  /// Shows the chest that is due.
  void LoadData();
  /// Builds and refreshes the trail. With the flag it also scrolls to where the player is, and calls back at once.
  void LoadBaseLevelData(bool isScrollToHighestLevelBtn, const std::function<void()>& onLoadCompleted = {});

  /// Flies the key of the level just won into the chest and counts it there. It ends at once when there is no such
  /// key, or no button or chest for the flight.
  Routine CollectPendingKey();
  /// Moves the key banner on to that restaurant, with the player's keys against those it needs. It shows only on a
  /// locked restaurant of this map.
  void ShowKeyBanner(int chapter);

  /// Empty for a restaurant of another zone.
  Ref<Node> GetRestaurantById(int resIndex) const;
  Ref<RestaurantButton> ButtonOf(int chapter) const;
  /// The chest on show; empty when the due one is in another zone.
  Ref<BoxKeyOnZoneController> GetBoxKeyOnZoneController() const;
  /// Shows the chest at that place, if there is one, and no other.
  void ShowOnlyChest(int position);
  Ref<Node> SwitchZoneBtn() const { return switchZoneBtn; }
  /// Null for a segment that does not exist.
  const Buttons* GetListSeg(int seg) const;
  /// `chapter` counts from 1 within the zone.
  bool IsHaveLevelBtnOnMap(int chapter) const;
  /// A restaurant's number, from 1, within the furthest zone that the player's keys open.
  static int UpdateChapter(int chapter);

  // The map arrives half a second later. The callbacks do not wait for it.
  void ScrollToTarget(const Node& target);
  void ScrollToHighestLevelBtn(const std::function<void()>& onScrollCompleted);
  void ScrollToHighestRestaurant();
  void ScrollToNextZoneBtn(const std::function<void()>& onScrollCompleted);

  /// Points at the way out of a zone whose last restaurant is complete, unless its guide has been seen.
  void ShowSwitchZoneTutorial();
  /// Whether the way out's guide has yet to show since the zone was completed: the first zones remember that in the
  /// save, the later ones for the run.
  bool IsSwitchZoneTutorialDue() const;
  /// The switch-zone tutorial's overlay, whether or not it has been seen; it records nothing.
  /// `record` marks the guide as seen, as its first page shows; the developer's shortcut shows it unrecorded.
  void ShowSwitchZoneGuide(std::function<void()> record = {});
  void ShowZoneIntroduction();

  void OnClickSwitchZone();
  void OnClickComingSoon();
  void OnClickIceCreamCar();
  /// Moves the layers behind the landscape.
  void ScrollBG();
  HANDLERS(OnClickSwitchZone, OnClickComingSoon, OnClickIceCreamCar, ScrollBG)

  Ref<ScrollView> resBackground;
  Ref<Label> keyBanner;
  Ref<Label> resNameText;
  /// Both have the clips "idle" and "full".
  Ref<Animator> iceCreamCar;
  Ref<Animator> icecreamHuman;
  Ref<Node> iceCreamNoti;
  Ref<Node> iceCreamTalk;
  std::vector<Ref<RestaurantButton>> restaurantButtons;
  /// In the trail's order. An opened chest leaves an empty handle.
  std::vector<Ref<BoxKeyOnZoneController>> listKeyBox;
  /// A level button's faces: out of reach, next to play, a finished extra job, played.
  std::vector<Picture> sprButtonMains;
  /// For one, two and three stages done.
  std::vector<Picture> sprButtonStar;
  Template goButtonKey;

  /// The level button whose key waits for its flight.
  Ref<ButtonLevelUI> buttonLevelCollectKey;

 private:
  void Update() override;

  void InitLevelButtons();
  void CreateButtons(int seg);
  void SetDataLevelButtons();
  void SetDataLevelBtns(int seg, int levelsShown);
  Ref<ButtonLevelUI> LevelButton(int seg, int level) const;
  /// The button of the level that the player is at; empty when that has none.
  Ref<ButtonLevelUI> FocusButton() const;
  Routine Introduce();

  Ref<Node> switchZoneBtn;
  Template zoneIntroductionPrefab;
  /// The sky, the skyline and the hills, and how much more slowly than the landscape the last two move.
  Ref<Node> bgTranform;
  Ref<Node> farLayer;
  Ref<Node> midleLayer;
  float farRatio = 12;
  float ratio2 = 6;
  std::vector<Ref<Node>> listBaseLevel;
  Template buttonLevelUI;
  float buttonScale = 0.75;
  /// Each segment's slice of the position table, and its restaurant's level count.
  std::vector<int> starts{0, 15, 45};
  std::vector<int> endsExclusive{15, 45, 85};
  std::vector<int> maxLevels{15, 30, 40};
  FIELDS(resBackground, keyBanner, resNameText, iceCreamCar, icecreamHuman, iceCreamNoti, iceCreamTalk,
         restaurantButtons, listKeyBox, sprButtonMains, sprButtonStar, goButtonKey, switchZoneBtn,
         zoneIntroductionPrefab, bgTranform, farLayer, midleLayer, farRatio, ratio2, listBaseLevel, buttonLevelUI,
         buttonScale, starts, endsExclusive, maxLevels)

  std::array<Buttons, kSegments> segments;
  /// How much more slowly the sky moves.
  float ratio = 1;
  /// Whether the map has been scrolled to anything yet.
  bool checkScroll = false;
};

}  // namespace pan
