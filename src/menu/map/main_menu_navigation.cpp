// How the main menu moves the player between restaurants and zones.
#include "core/player/data_controller.h"
#include "core/rewards/reward_panel_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/ui/scroll_view.h"
#include "menu/detail/detail_panel_controller.h"
#include "menu/home/main_menu_controller.h"
#include "menu/levels/level_selector_controller.h"
#include "menu/map/chest_progress.h"
#include "menu/map/restaurant_button.h"
#include "menu/map/restaurant_collection.h"
#include "menu/map/restaurant_unlock_panel.h"
#include "menu/zones/zone_unlock_panel_controller.h"
#include "services/analytics/api_controller.h"

namespace pan {
namespace {

constexpr int kRestaurantRubies = 40;
constexpr int kZoneRubies = 10;
constexpr int kEnergyMinutes = 30;
constexpr double kUnlockEffectSeconds = 2;
/// How far past either end, as a share of the map's travel, the map may be pulled before it is put back there.
constexpr float kOverscrollAllowance = 0.08;

/// Once set, completing a restaurant pays nothing and asks for no rating.
const IntPref kRateUs{"rateus"};

RewardOffer CompletionReward(int rubies) {
  return {.rubyAmount = rubies, .unlimitEnergyTime = kEnergyMinutes, .canDouble = true, .adsName = "default"};
}

void OfferCompletionReward(int rubies, std::function<void()> onClaimed) {
  RewardOffer offer = CompletionReward(rubies);
  offer.closeCallBack = std::move(onClaimed);
  RewardPanelController::instance->Init(std::move(offer));
}

bool EndsZone(int chapter) {
  return chapter == kZoneTable.at(DataController::GetZoneIndexByChapter(chapter)).LastChapter();
}

void LogFirstCompletions() {
  const int completed = DataController::instance->HighestRestaurant() - 1;
  if (completed != 1 && completed != 2) return;
  APIController::instance->LogEventUnlockRes(fmt::format("af_complete_res{}", completed));
}

}  // namespace

void MainMenuController::OnSelectRestaurant(int chapter, bool isOpenOutside, bool isOpenKeyWithBoxOutside,
                                            bool isOpenNH) {
  if (isRewarding) return;
  DataController& data = *DataController::instance;
  if (!data.IsRestaurantUnlocked(chapter)) {
    StartRoutine(DelayOpenResUnlockPanel(chapter));
    return;
  }
  const Zone& zone = ShownZone();
  if (!zone.Holds(chapter)) return;
  const int position = zone.PositionOf(chapter);
  const int endOfFirstZone = kZoneTable.front().LastChapter();
  if (ChestProgress::HasGateKey(position) && chapter >= endOfFirstZone) prefs::kCurrentChapter.Set(endOfFirstZone);
  if (!ChestProgress::IsGateOpen(position)) return;

  data.currentChapter = chapter;
  currentChapter = chapter;
  tabIndex = MenuTab::kLevels;
  if (isOpenNH && prefs::kUnlockChapterWithBoxOnZone.Get() + 1 < chapter) {
    StartRoutine(DelayOpenResUnlockPanel(chapter));
    return;
  }
  const int tab = isOpenNH ? MenuTab::kIngredients : MenuTab::kLevels;
  detailPanel->OpenDetailPanel(tab, isOpenOutside, isOpenKeyWithBoxOutside);
}

Routine MainMenuController::DelayOpenResUnlockPanel(int chapter) {
  co_await NextFrame();
  const bool exists = chapter <= DataController::MAX_RESTAURANT && DataController::instance->GetRestaurantById(chapter);
  const Template& popup = exists ? restaurantUnlockPrefab : restaurantCommingSoonPrefab;
  popup.Instantiate<RestaurantUnlockPanel>(*overlayCanvas)->Init(exists ? chapter : RestaurantUnlockPanel::kComingSoon);
}

void MainMenuController::OnClickZoneBtn() { SceneController::instance->LoadScene("Zones", true); }

void MainMenuController::OnClickSwitchZone() {
  tabIndex = MenuTab::kPopup;
  const int reached = ZoneReachedWith(DataController::instance->GetTotalKeyGranted());
  if (reached > std::max(ShownZoneIndex(), 0) || reached == kZoneCount - 1) {
    nextZonePanelPrefab.Instantiate<ZoneUnlockPanelController>(*overlayCanvas)->Init(reached);
  } else {
    unlockZonePanelPrefab.Instantiate(*overlayCanvas);
  }
}

void MainMenuController::OnChooseZone(int zoneIndex) { EnterZone(zoneIndex); }

void MainMenuController::OpenLastestRestaurant() {
  int chapter = 1;
  while (DataController::instance->IsRestaurantUnlocked(chapter + 1)) ++chapter;
  // The zone that the keys are heading for may be shown before its first restaurant opens: the way to those keys is
  // back in the zone before it, which opens with its highest restaurant.
  if (!ShownZone().Holds(chapter)) return EnterZone(DataController::GetZoneIndexByChapter(chapter));
  OnSelectRestaurant(chapter, false, false, false);
}

void MainMenuController::OnOpenMaxResInZone() {
  OnSelectRestaurant(DataController::instance->GetHighestRestaurant(), false, false, false);
}

void MainMenuController::FindLevel() {
  detailPanel->OnHide();
  AfterReal(0.5, [this] { OnOpenMaxResInZone(); });
}

void MainMenuController::LoadMaxResZone() { maxZone = DataController::instance->GetHighestRestaurant(); }

std::optional<float> MainMenuController::OverscrollSnap(float normalizedX) {
  if (normalizedX < -kOverscrollAllowance) return 0.f;
  if (normalizedX > 1 + kOverscrollAllowance) return 1.f;
  return std::nullopt;
}

void MainMenuController::OnScrollValueChange(Vec2 value) {
  // The ends are the map's own, which the window's shape moves.
  const std::optional<float> end = OverscrollSnap(value.x);
  if (end) activeRestaurantCollection->resBackground->SetNormalizedX(*end);
}

void MainMenuController::UnlockResAndCollectReward() {
  StartRoutine(CompleteRestaurant(DataController::instance->currentChapter));
}

void MainMenuController::RecordCompletion(int chapter) {
  DataController& data = *DataController::instance;
  if (data.HasRestaurantRewarded(chapter)) return;
  data.SetRestaurantRewarded(chapter);
  data.SetHighestRestaurant(chapter + 1);
  if (EndsZone(chapter) || kRateUs.Get() == 0) {
    RewardPanelController::instance->Promise(CompletionReward(EndsZone(chapter) ? kZoneRubies : kRestaurantRubies));
  }
  recordedCompletion = chapter;
}

Routine MainMenuController::CompleteRestaurant(int chapter) {
  const Ref<RestaurantCollection> map = activeRestaurantCollection;
  levelSelectorController->imgOpenChest->SetActive(false);
  DataController::instance->isUpgrade = true;
  detailPanel->OnHide();
  ShowUI();
  co_await WaitReal(0.2);

  // Both the level list's last key box and the map's last chest lead here. The chest has recorded the completion as
  // it opened; the box records it now.
  if (recordedCompletion != chapter) RecordCompletion(chapter);
  if (std::exchange(recordedCompletion, 0) != chapter) co_return;
  const bool endsZone = EndsZone(chapter);
  // A level begun before the popup opens would lose the reward.
  goBlockEvent->SetActive(true);
  co_await WaitReal(0.2);
  map->InitiateResBtns();
  co_await WaitReal(0.2);

  if (endsZone) {
    goBlockEvent->SetActive(false);
    map->ScrollToNextZoneBtn([map] { OfferCompletionReward(kZoneRubies, [map] { map->ShowSwitchZoneTutorial(); }); });
    tabIndex = MenuTab::kPopup;
    co_return;
  }

  LogFirstCompletions();
  if (const Ref<Node> next = map->GetRestaurantById(chapter + 1)) {
    map->ScrollToTarget(*next);
    unlockRestaurantPrefab.Instantiate(*next)->DestroyAfter(kUnlockEffectSeconds);
  }
  co_await WaitReal(1);
  goBlockEvent->SetActive(false);
  if (kRateUs.Get() != 0) co_return;
  OfferCompletionReward(kRestaurantRubies, [menu = Ref(*this)] { menu->ShowRateUs(); });
  tabIndex = MenuTab::kPopup;
}

}  // namespace pan
