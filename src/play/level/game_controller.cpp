/// The opening of a level, and the counters that its parts report to.
#include "play/level/game_controller.h"

#include <algorithm>

#include "core/audio/audio_controller.h"
#include "core/messages/message_manager.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "events/super_chef/super_chef_data_controllers.h"
#include "play/level/level_reports.h"
#include "play/level/top_board.h"
#include "play/panels/end/lose_panel_controller.h"
#include "play/panels/end/win_panel_controller.h"
#include "play/panels/offers/end_game_item_panel.h"
#include "play/panels/pause/pause_panel_controller.h"
#include "play/rewards/combo_bar_controller.h"
#include "progression/titles/achivement_controller.h"

namespace pan {

REGISTER_COMPONENT(GameController, Component);

namespace {

constexpr int kGoldPerHeart = 10;
constexpr int kGoldPerDish = 5;
constexpr double kStartReportDelay = 1;
/// The counter waits for the point that flies to it.
constexpr double kSuperChefDelay = 1;

}  // namespace

void GameController::Awake() {
  // The scene that is being left may still hold its own.
  instance = *this;
  const LevelPtr& level = LevelDataController::instance->currentLevel;
  // Everything below is built from this level, so a scene opened without one stops here instead of
  // running on an empty stage.
  if (!level) throw Error("a kitchen was opened without a level to play");
  levelData = *level;
  stage = Stage(levelData);
}

// Its start order of -100 puts this ahead of GoalsTarget, which starts at 1000, so the board is
// filled before the goal popup appears.
void GameController::Start() {
  Input::SetMultiTouch(true);
  UIController::instance->ClearStack();
  AudioController::instance->PlayMusic(backgroundMusic, true);
  StartRoutine(Countdown());

  board->Show(stage);
  CountStart();
  DisplayActiveIcon();
  level_reports::Opened(stage);
  // In real time, because the goal popup stops the game clock after a tenth of a second and would
  // hold the report back.
  AfterReal(kStartReportDelay, [this] { level_reports::Started(stage); });

  // A tutorial starts without the loop: no customers come and no play time runs until
  // ManualStartGameLoop, which also frees the back key.
  if (isTut) {
    UIController::instance->CanBack = false;
  } else {
    StartRoutine(GameLoop());
  }
  if (btnCheat) btnCheat->SetActive(DataController::instance->IsTestUser());
  DataController::instance->SaveData();
}

void GameController::OnDestroy() {
  // The player may quit while the goal popup or a tutorial has the back key locked.
  if (UIController::instance) UIController::instance->CanBack = true;
}

// An extra job counts towards the player's total, but not towards the chapter's achievement.
void GameController::CountStart() {
  ++DataController::instance->gameData.profileDatas.totalPlayedGame;
  if (!LevelDataController::instance->IsExtraJob) AchivementController::OnGameStart(stage.id.chapter);
}

Routine GameController::Countdown() {
  while (true) {
    co_await Wait(1);
    // Checked after the wait, so a second that was still running when the level was decided is not
    // counted.
    if (isEndGame) co_return;
    ++counterTimePlay;
  }
}

void GameController::DisplayActiveIcon() {
  board->ShowBoosters(IsSuperChefOn());
  for (const int booster : ItemId::kBoosters) {
    if (!LevelDataController::instance->CheckItemActive(booster)) continue;
    // This may run several times in a level. The list keeps a booster from being reported, and
    // flashHand from being raised, more than once.
    if (std::ranges::count(countedBoosters, booster) > 0) continue;
    countedBoosters.push_back(booster);
    level_reports::ItemUsed(stage, booster);
    if (booster == ItemId::kInstantCook) {
      ++DataController::instance->gameData.GetCertificateDataAtRes(stage.id.chapter).flashHand;
    }
  }
}

void GameController::ScaleObjecttiveIcon() {
  board->UpdateObjectiveGain(Gain());
  board->BounceObjectiveIcon();
}

void GameController::IncreaseGold(int value, bool isCombo) {
  totalGold += value;
  if (isCombo) comboGold += value;
}

void GameController::OnFoodServed(int foodId) {
  servedFoods.push_back(foodId);
  comboBar->SetCombo(comboBar->Combo() + 1);
  // The dish counts at once and only the board lags. The count is read when the delay is over, so
  // of two dishes served half a second apart, the first update already shows both.
  After(kSuperChefDelay, [this] { board->SetTextSuperChef(ServedCount()); });
}

void GameController::OnCustomerGiveHeart() {
  ++totalHeart;
  MessageManager::Send(msg::OnHeartReceived{});
}

void GameController::SendMessageBurnedViolate(Vec2 machinePosition) {
  // Exchange hands back the old value, so only the first call gets through. OnClickSecondChance
  // clears the flag, after which the tip can be sent once more.
  if (std::exchange(isSentMessage, true)) return;
  AudioController::instance->Vibrate();
  MessageManager::Send(msg::OnConditionViolate{.rule = stage.rule, .position = machinePosition});
}

bool GameController::IsSuperChefOn() {
  return prefs::kHasShowSuperChef.Get() == 1 && SuperChefDataController::instance->GetActiveEvent();
}

// CheckObjective, the board and the reward all rest on this figure. A goal of no known kind yields
// 0.
int GameController::Gain() const {
  switch (stage.goal) {
    case StageGoal::Gold: return totalGold;
    case StageGoal::Hearts: return totalHeart;
    case StageGoal::Dishes: return ServedCount();
    default: return 0;
  }
}

// Twelve hearts pay 120 gold and twelve dishes pay 60; on a gold stage the gold collected is
// itself the reward.
int GameController::GetGoldsReward() const {
  switch (stage.goal) {
    case StageGoal::Hearts: return Gain() * kGoldPerHeart;
    case StageGoal::Dishes: return Gain() * kGoldPerDish;
    default: return Gain();
  }
}

}  // namespace pan
