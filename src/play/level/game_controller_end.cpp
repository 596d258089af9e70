/// The end of a level: the verdict, and all that is recorded about it.
#include "core/audio/audio_controller.h"
#include "core/messages/message_manager.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/player/player_classify_controller.h"
#include "play/customers/customer_factory.h"
#include "play/level/event_scores.h"
#include "play/level/game_controller.h"
#include "play/level/level_reports.h"
#include "play/level/top_board.h"
#include "play/play_prefs.h"

namespace pan {
namespace {

constexpr double kVerdictSeconds = 0.25;
constexpr double kPanelSeconds = 0.15;
constexpr LevelId kLevelBeforeIceCream{1, 9};
constexpr Color kShortfallColor = Color::Rgb(0xff0000);

}  // namespace

// GameLoop comes here once, when no further offer is made or accepted. The verdict is fixed before
// the first wait, so nothing that happens during the waits can change it.
Routine GameController::GameEnd() {
  // Set first: it ends Countdown and makes CanPause refuse, so no pause panel can open over the
  // verdict.
  isEndGame = true;
  board->Close();
  CustomerFactory::instance->StopSpawn();

  LevelDataController& levels = *LevelDataController::instance;
  // Copied before they are consumed, so the record below does not depend on what ConsumeItems
  // leaves in the list.
  activeItems.insert(activeItems.end(), levels.items.begin(), levels.items.end());
  levels.ConsumeItems();
  MessageManager::Send(msg::OnGameEnd{});

  // The call also sets `loseType`. On a stage with a rule it replaces the 3 or 4 of the limit with
  // the rule's item, even if time ran out.
  const bool isConditionViolate = !CheckGameCondition();
  const int gain = Gain();
  // Called for its side effect: it stores the verdict in `isGameWin`, which everything below
  // reads.
  IsWon();
  if (!isEvent) PlayerClassifyController::instance->SaveGameResult(isGameWin, itemUsed > 0);
  co_await WaitReal(kVerdictSeconds);

  Time::SetScale(1);
  co_await WaitReal(kPanelSeconds);

  isShowAds = true;
  // Filled in before Win or Lose opens a panel, so the panel can already read it.
  levels.playedLevelData = PlayedLevelData{.chapter = stage.id.chapter,
                                           .id = stage.id.level,
                                           .result = isGameWin ? 1 : 0,
                                           .loseType = loseType,
                                           .UsedBoosterList = activeItems};
  if (isGameWin) {
    Win();
  } else {
    Lose(gain, isConditionViolate);
  }
  AudioController::instance->PlayMusic(isGameWin ? winAudio : loseAudio, false);
  level_reports::Ended(stage, isGameWin, counterTimePlay);
}

void GameController::Win() {
  prefs::kCanShowUpgrade.Set(0);
  const int gold = GetGoldsReward();
  const int rubies = GetGemReward();
  DataController::instance->IncreaseOneEnergy();
  MessageManager::Send(msg::OnWinGame{.starsBefore = stage.stars,
                                      .burnedDishes = static_cast<int>(burnedFoods.size()),
                                      .thrownDishes = static_cast<int>(throwFoods.size()),
                                      .lostCustomers = totalUnservedCustomer});
  // The panel shows the events' counters as they were before this win.
  OpenWinPanel(gold, rubies);

  if (!isEvent) {
    LevelDataController& levels = *LevelDataController::instance;
    levels.lastestPassedLevel = levels.currentLevel;
    levels.collectedGold = gold + comboGold;
    levels.collectedRuby = rubies;
  }
  // Hearts are passed on only where they are the goal, but dishes whatever the goal was. A zero
  // makes RecordWin skip that event.
  event_scores::RecordWin({.isFirstWin = stage.stars == 0,
                           .hearts = stage.goal == StageGoal::Hearts ? totalHeart : 0,
                           .dishes = ServedCount()});
  if (stage.id == kLevelBeforeIceCream) prefs::kIsIceTut.Set(1);
}

void GameController::Lose(int gain, bool isConditionViolate) {
  LevelDataController& levels = *LevelDataController::instance;
  // Two losses in a row on the same stage raise the flag, and a win lowers it. The comparison must
  // come before the next line, which would make it true for every loss.
  if (levels.lastestLoseLevel && levels.lastestLoseLevel->Id() == stage.id) prefs::kCanShowUpgrade.Set(1);
  levels.lastestLoseLevel = levels.currentLevel;
  stage.Attempts().Add(1);

  // Seven of ten gives "7/10" with a red 7. A player who reached the goal but broke the rule sees
  // a plain "12/10".
  const Text reached = gain < stage.objective ? Text(gain).Colored(kShortfallColor) : Text(gain);
  OpenLosePanel(reached + fmt::format("/{}", stage.objective), isConditionViolate);
  event_scores::RecordLoss();
}

void GameController::LogFirstWinQBX() { level_reports::FirstWin(stage); }

}  // namespace pan
