/// The way back to the main menu: the earnings and the key of a won level, and the first thing to show.
#include "core/audio/audio_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/player/player_classify_controller.h"
#include "core/prefs.h"
#include "menu/detail/detail_panel_controller.h"
#include "menu/home/event_fly_ins.h"
#include "menu/home/main_menu_controller.h"
#include "menu/home/menu_gates.h"
#include "menu/levels/level_select_helper.h"
#include "menu/map/restaurant_collection.h"
#include "play/play_prefs.h"
#include "services/analytics/api_controller.h"

namespace pan {
namespace {

// Pays out the earnings of a level, brings in a pending key and then chooses what the player sees
// first. ReloadMenu starts CollectLevelRewards, which covers the screen against taps and waits for
// one of two routines, depending on whether a level was just won. Both pay through CollectReward
// before they open anything, and the cover comes down when the chosen routine ends.
constexpr double kArrivalSeconds = 0.5;
constexpr double kLandingSeconds = 1;

/// Reports the first day's milestones in the first restaurant.
void LogEventCompleteLevel() {
  DataController& data = *DataController::instance;
  APIController& api = *APIController::instance;
  const int level = data.GetHighestLevel(1);
  if (level == 12) api.LogEventCompleteLv12();

  if (data.currentChapter != 1 || !APIController::IsFirstDayOfPlay() || data.GetLevelState(1, level) != 1) return;
  if (level == 1) api.LogEventCompleteLV1D1();
  if (level == 8) api.LogEventCompleteLv8D1();
  if (level == 12) api.LogEventCompleteLV12D1();
  // Level 1 is thus reported twice, here and by its own call above. For level 4 the name is
  // "Complete_l4_d1", which also serves to look up the event's token.
  if (level == 1 || level == 4) {
    const std::string event = fmt::format("Complete_l{}_d1", level);
    api.LogEventCompleteLevel_First_24H(APIController::EventToken(event), event);
  }
}

}  // namespace

void MainMenuController::ReloadMenu() {
  // A call made while the flow still runs is dropped, so two flows cannot raise and lower the
  // cover against each other.
  if (!returnFlow.IsRunning()) returnFlow = StartRoutine(CollectLevelRewards());
}

Routine MainMenuController::CollectLevelRewards() {
  bgLocked->SetActive(true);
  LogEventCompleteLevel();
  co_await Wait(kArrivalSeconds);
  // As a routine of its own, so that the cover comes down even if a popup fails to open.
  const bool hasWon = LevelDataController::instance->lastestPassedLevel != nullptr;
  const Task welcome = StartRoutine(hasWon ? ReturnFromWin() : ReturnWithoutWin());
  co_await welcome;
  bgLocked->SetActive(false);
  // Done after the welcome, when the pending key has been collected.
  RefreshKeyBanner();
  DataController::instance->SetStateGame(PlayStateScene::mainHome);
}

Routine MainMenuController::ReturnFromWin() {
  const LevelPtr won = LevelDataController::instance->lastestPassedLevel;
  // A win in an event's chapter pays nothing here and opens no popup, but the caller still lowers
  // the cover.
  if (won->chapter >= kFirstEventChapter) co_return;
  CollectReward(won->chapter);
  co_await activeRestaurantCollection->CollectPendingKey();
  co_await Wait(kLandingSeconds);
  ShowFirstAfterWin();
}

Routine MainMenuController::ReturnWithoutWin() {
  DataController& data = *DataController::instance;
  LevelDataController& levels = *LevelDataController::instance;
  // The last game ended on a win panel, and its earnings waited in the save.
  const bool hasEarnings = levels.HasEarnings();
  if (hasEarnings) CollectReward(data.gameData.levelEarnings.chapter);
  co_await activeRestaurantCollection->CollectPendingKey();
  // Uses the flag read at the start, because CollectReward has taken the earnings by now.
  if (hasEarnings) co_await Wait(kLandingSeconds);
  if (levels.lastestLoseLevel) IntroduceLuckyNumber();

  // The first match wins: a current restaurant reopens, a scene change shows nothing, and the
  // entry popups come next. With countShowPopupMainHome at 1 that chain goes on; at 2 the count
  // jumps to 30 and the zone's furthest restaurant opens.
  if (data.currentChapter > 0) {
    ReopenRestaurant();
  } else if (data.GetStateScene() == PlayStateScene::changeScene) {
    co_return;
  } else if (data.countShowPopupMainHome < kEntryPopupsOpen) {
    DisPlayMenuSessionSecond();
  } else {
    data.countShowPopupMainHome = kEntryPopupsOver;
    OnOpenMaxResInZone();
  }
}

void MainMenuController::ReopenRestaurant() {
  DataController& data = *DataController::instance;
  const LevelPtr& played = LevelDataController::instance->currentLevel;
  // Without a played level the check is passed over, and the current restaurant may still reopen.
  if (played && played->chapter >= kFirstEventChapter) return;
  // Signing in may have brought a save that has not come so far.
  if (!data.IsRestaurantUnlocked(data.currentChapter)) return;

  const bool showsUpgrades = prefs::kCanShowUpgrade.Get() == 1;
  if (!showsUpgrades) IntroduceLuckyNumber();
  // The flag may stem from the call above or from ReturnWithoutWin, which introduces the lucky
  // number after a lost level. Either way the popup takes the place of the detail panel.
  if (!isShowLucky) detailPanel->OpenDetailPanel(showsUpgrades ? GetDetailPanelIndex() : MenuTab::kLevels);
}

bool MainMenuController::IntroduceLuckyNumber() {
  const bool isDue = prefs::kLuckyNumber.Get() == 0 && prefs::kIsShowLuckyNumber.Get() == 0 &&
                     PlayerClassifyController::instance->luckyNumberData.show && gates::kLuckyNumber.IsPassed();
  if (!isDue) return false;
  // Has to be set before ShowFeatureButtons, which reads it to decide whether the icon shows.
  prefs::kIsShowLuckyNumber.Set(1);
  SpawnPopupLuckynumber();
  ShowFeatureButtons();
  return true;
}

void MainMenuController::CollectReward(int chapter) {
  DataController& data = *DataController::instance;
  const auto [_, gold, ruby] = LevelDataController::instance->TakeEarnings();
  AudioController::instance->PlaySfx(rewardAudio);

  // Decides only about the show; the amounts are credited in any case. With 120 gold and no
  // rubies, coins and event points fly but no gems. Event points depend on gold, so a reward of
  // rubies alone sends none.
  const bool isOnMap = static_cast<bool>(activeRestaurantCollection->GetRestaurantById(chapter));
  if (isOnMap && gold != 0) {
    IncreaseCoin({}, gold);
    FlyEventPoints(*this);
  }
  if (isOnMap && ruby != 0) IncreaseGem({}, ruby);

  // This is a plain function and not a routine, so no frame passes between taking the earnings,
  // crediting them and saving.
  data.AddGold(gold);
  data.AddRuby(ruby);
  data.SaveData(true);
  if (gold > 0) APIController::instance->LogEventEarnGold(gold, "win_level");
}

int MainMenuController::GetDetailPanelIndex() {
  // Machines are asked first, so the stations tab opens when both kinds are affordable.
  if (LevelSelectHelper::HasAffordableMachine()) return MenuTab::kStations;
  return LevelSelectHelper::HasAffordableIngredient() ? MenuTab::kIngredients : MenuTab::kLevels;
}

}  // namespace pan
