// The map's trail of level buttons, and its scrolling.
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "menu/map/box_key_on_zone_controller.h"
#include "menu/map/button_level_ui.h"
#include "menu/map/button_level_zone_data_controller.h"
#include "menu/map/chest_progress.h"
#include "menu/map/restaurant_button.h"
#include "menu/map/restaurant_collection.h"
#include "tutorial/menus/menu_tutorial.h"

namespace pan {
namespace {

constexpr float kScrollSeconds = 0.5;

/// The line along which a layer behind the landscape slides.
struct Rail {
  float left = 0;
  float right = 0;
  float y = 0;

  Vec2 At(float shift) const { return {std::clamp(right + shift, left, right), y}; }
};
constexpr Rail kSkyRail{.left = 565, .right = 1355, .y = 244};
constexpr Rail kHillsRail{.left = -263, .right = 1804, .y = -33};

}  // namespace

void RestaurantCollection::LoadBaseLevelData(bool isScrollToHighestLevelBtn,
                                             const std::function<void()>& onLoadCompleted) {
  if (!listKeyBox.empty()) {
    InitLevelButtons();
    SetDataLevelButtons();
  }
  if (isScrollToHighestLevelBtn) ScrollToHighestLevelBtn(onLoadCompleted);
}

void RestaurantCollection::InitLevelButtons() {
  for (int seg = 0; seg < kSegments; ++seg) {
    if (segments.at(seg).empty() && ChestProgress::IsGateOpen(seg)) CreateButtons(seg);
  }
}

void RestaurantCollection::CreateButtons(int seg) {
  const auto& tables = *ButtonLevelZoneDataController::instance;
  const int idMap = std::max(ShownZoneIndex(), 0) + 1;
  for (int position = starts.at(seg); position < endsExclusive.at(seg); ++position) {
    const std::optional<LevelId> id = tables.GetIDButtonLevel(position, idMap);
    if (!id) continue;
    const auto button = buttonLevelUI.Instantiate<ButtonLevelUI>(*listBaseLevel.at(seg));
    button->node.name = id->ToString();
    button->node.SetPosition(tables.GetButtonLevelZoneData(position, idMap)->Place());
    button->node.SetScale(Vec2::All(buttonScale));
    button->chapter = id->chapter;
    button->level = id->level;
    button->LoadData(false);
    segments.at(seg).push_back(button);
  }
}

void RestaurantCollection::SetDataLevelButtons() {
  const int due = prefs::kOpenChestPerLevels.Get();
  if (due < 0 || due >= std::ssize(listKeyBox) || !listKeyBox[due]) return;
  BoxKeyOnZoneController& chest = *listKeyBox[due];
  if (chest.node.IsActiveSelf()) chest.LoadData();
  for (int seg = 0; seg < kSegments; ++seg) SetDataLevelBtns(seg, chest.level);
}

void RestaurantCollection::SetDataLevelBtns(int seg, int levelsShown) {
  DataController& data = *DataController::instance;
  const int chapter = ShownZone().ChapterAt(seg);
  const int highest = data.GetHighestLevel(chapter);
  if (highest >= maxLevels.at(seg)) return;

  // Gates open ahead of their restaurants, and those of the first zone stand open in every later one: only the
  // restaurant's own keys let its trail show.
  const bool isReached = data.IsRestaurantUnlocked(chapter);
  for (const auto& button : segments.at(seg)) button->node.SetActive(isReached && button->level <= levelsShown);
  const int next = data.GetLevelState(chapter, highest) > 0 ? highest + 1 : highest;
  if (const auto button = LevelButton(seg, next)) button->LoadData(true);
}

const RestaurantCollection::Buttons* RestaurantCollection::GetListSeg(int seg) const {
  return seg >= 0 && seg < kSegments ? &segments[seg] : nullptr;
}

bool RestaurantCollection::IsHaveLevelBtnOnMap(int chapter) const {
  const Buttons* buttons = GetListSeg(chapter - 1);
  return buttons && !buttons->empty();
}

Ref<ButtonLevelUI> RestaurantCollection::LevelButton(int seg, int level) const {
  if (!GetListSeg(seg)) return nullptr;
  for (const auto& button : segments[seg]) {
    if (button->level == level) return button;
  }
  return nullptr;
}

int RestaurantCollection::UpdateChapter(int chapter) {
  return chapter - kZoneTable.at(ZoneReachedWith(DataController::instance->GetTotalKeyGranted())).offset;
}

Ref<ButtonLevelUI> RestaurantCollection::FocusButton() const {
  DataController& data = *DataController::instance;
  const Zone& zone = ShownZone();
  if (const int level = data.GetFocusKeyLevelOfZone(ShownZoneIndex()); level != -1) {
    return LevelButton(UpdateChapter(data.GetHighestRestaurant()) - 1, level);
  }
  if (const LevelPtr passed = LevelDataController::instance->lastestPassedLevel) {
    return LevelButton(zone.PositionOf(passed->chapter), passed->id);
  }
  // With every key earned, it is the first level that the current pass has not reached, in the first unlocked
  // restaurant before the zone's last. A zone that the player's keys have yet to open has none.
  for (int position = 0; position < zone.restaurants - 1; ++position) {
    const int chapter = zone.ChapterAt(position);
    if (data.IsRestaurantUnlocked(chapter)) return LevelButton(position, data.GetNextLevel(chapter));
  }
  return nullptr;
}

void RestaurantCollection::ScrollToHighestLevelBtn(const std::function<void()>& onScrollCompleted) {
  const auto chest = GetBoxKeyOnZoneController();
  const auto button = FocusButton();
  // A restaurant without a trail has only its chest to show where the player is.
  if (chest && (chest->IsOpenable() || !button)) {
    ScrollToTarget(chest->node);
  } else if (button) {
    ScrollToTarget(button->node);
  }
  if (onScrollCompleted) onScrollCompleted();
}

void RestaurantCollection::ScrollToHighestRestaurant() {
  if (const auto button = ButtonOf(DataController::instance->GetHighestRestaurant())) ScrollToTarget(button->node);
}

void RestaurantCollection::ScrollToNextZoneBtn(const std::function<void()>& onScrollCompleted) {
  ScrollToTarget(*switchZoneBtn);
  if (onScrollCompleted) onScrollCompleted();
}

void RestaurantCollection::ScrollToTarget(const Node& target) {
  resBackground->StopMovement();
  const Vec2 goal = resBackground->PositionCentring(target);
  // The first time, nobody has seen the map yet.
  if (!std::exchange(checkScroll, true)) {
    resBackground->SetContentPosition(goal);
    return ScrollBG();
  }
  Tween::Move(resBackground->Content(), goal, kScrollSeconds).Eased(Ease::InOutCubic).On(Clock::Real).Keyed("scroll");
}

void RestaurantCollection::ScrollBG() {
  const float x = resBackground->ContentPosition().x;
  if (bgTranform) bgTranform->SetPosition(kSkyRail.At(x / ratio));
  if (farLayer) farLayer->SetPosition(farLayer->position.WithX(x / farRatio));
  if (midleLayer) midleLayer->SetPosition(kHillsRail.At(x / ratio2));
}

void RestaurantCollection::Update() {
  // For the developers, on a keyboard: C brings up the first zone's way out, once the map has come to rest somewhere
  // and nothing stands over it. Typing into a field is not a shortcut.
  if (Input::KeyWentDown(Key::C) && !Input::Focused() && ShownZoneIndex() <= 0 && checkScroll &&
      MenuTutorial::IsMenuClear() && !FindComponent<MenuTutorial>()) {
    ScrollToTarget(*switchZoneBtn);
    AfterReal(kScrollSeconds, [this] { ShowSwitchZoneGuide(); });
  }
  if (!Input::KeyWentDown(Key::T) || !DataController::instance->IsTestUser()) return;
  for (const auto& button : node.GetAllInChildren<ButtonLevelUI>()) button->SpawnKeyCollected();
}

}  // namespace pan
