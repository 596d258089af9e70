/// The play phases of a level, and the continue offers between them.
#include <algorithm>

#include "core/content/item_ids.h"
#include "core/panels/ui_controller.h"
#include "engine/scene/scenes.h"
#include "play/customers/customer_controller.h"
#include "play/customers/customer_factory.h"
#include "play/level/game_controller.h"
#include "play/level/top_board.h"
#include "stations/machine.h"

namespace pan {
namespace {

constexpr double kStartSeconds = 0.5;
/// Lets the last customer's coins and heart land.
constexpr double kLastCustomerSeconds = 1;
constexpr double kClosingSeconds = 0.2;
constexpr double kOfferPollSeconds = 0.1;

constexpr int kLostOnTime = 3;
constexpr int kLostOnCustomers = 4;
constexpr int kBoughtCustomers = 3;
constexpr int kCheatFoodId = 1;

/// Also saves what would burn before the player could reach it.
void ReviveBurnedDishes() {
  constexpr float kAboutToBurnSeconds = 1;
  for (const auto& machine : FindComponents<Machine>()) {
    // A finished dish with 0.8 seconds left is put back to work like a burned one; with 1.5
    // seconds left it stays as it is.
    const bool isAboutToBurn =
        machine->state == MachineStates::Completed && machine->timeRemain.SecondsLeft() <= kAboutToBurnSeconds;
    if (isAboutToBurn || machine->state == MachineStates::Burned) machine->BackToWorkingStatus();
  }
}

}  // namespace

void GameController::ManualStartGameLoop() {
  UIController::instance->CanBack = true;
  // A second call must not start a second loop, which would count the play time twice.
  if (!hasLoopStarted) StartRoutine(GameLoop());
}

// Alternates play and offers. An accepted offer raises `itemUsed`, and that alone leads to another
// round; a win, a refusal or three items already used leave it unchanged and end the level.
Routine GameController::GameLoop() {
  hasLoopStarted = true;
  co_await GameStart();
  while (true) {
    co_await GamePlay();
    const int usedBefore = itemUsed;
    if (itemUsed < kMaxContinueItems && !IsWon()) co_await OfferToContinue();
    // GamePlay leaves the clock stopped, so it has to run again whichever way the round went.
    Time::SetScale(1);
    if (itemUsed == usedBefore) break;
  }
  co_await GameEnd();
}

Routine GameController::GameStart() {
  // In game time: the goal popup freezes the clock during this wait, and the first wave comes only
  // after the popup lets go.
  co_await Wait(kStartSeconds);
  playTime = 0;
  CustomerFactory::instance->SpawnWave();
}

// Runs until the rule is broken or the limit is reached. Reaching the goal does not stop it, so a
// player can go on collecting beyond the objective.
Routine GameController::GamePlay() {
  isPlaying = true;
  while (true) {
    if (!isPuddingActive) playTime += Time::Delta();
    if (CanSpawnNewWave()) CustomerFactory::instance->SpawnWave();
    // Must precede the rule check: it sets `loseType` to 3 or 4, which CheckGameCondition then
    // replaces if the stage has a rule.
    DisplayGameLimit();
    if (!CheckGameCondition() || !CheckGameLimit()) break;
    co_await NextFrame();
  }
  if (stage.limitType == StageLimit::Customers && !CheckGameLimit()) co_await Wait(kLastCustomerSeconds);
  isPlaying = false;
  co_await Wait(kClosingSeconds);
  // From here on only real-time waits advance, which is why OfferToContinue polls with WaitReal.
  Time::SetScale(0);
}

Routine GameController::OfferToContinue() {
  isOffering = true;
  // Raised before the panel opens, so that an answer cannot be overwritten.
  waiting = true;
  OpenOffer(ContinueItem());
  while (waiting) co_await WaitReal(kOfferPollSeconds);
  isOffering = false;
}

int GameController::ContinueItem() {
  // A broken rule comes before the limit, since more time or customers would not mend it.
  if (!CheckGameCondition()) return ItemId::kSecondChance;
  return stage.limitType == StageLimit::Seconds ? ItemId::kExtraTime : ItemId::kExtraCustomers;
}

bool GameController::IsWon() {
  // The testers' win overrides the rule but not the objective, which OnClickCompleteLevel fills up
  // itself.
  isGameWin = (CheckGameCondition() || isCheat) && CheckObjective();
  return isGameWin;
}

bool GameController::CheckGameLimit() const {
  switch (stage.limitType) {
    // With a limit of 60 and 30 bought seconds, play goes on at 89.9 and stops at 90.
    case StageLimit::Seconds: return playTime - bonusTime < stage.limit;
    case StageLimit::Customers: return totalServerCustomer - bonusCustomer < stage.limit;
    default: return true;
  }
}

bool GameController::CheckGameCondition() {
  switch (stage.rule) {
    case StageRule::NoBurn: loseType = ItemId::kAntiOvercook; return burnedFoods.empty();
    case StageRule::NoThrow: loseType = ItemId::kAutoServe; return throwFoods.empty();
    case StageRule::NoLostCustomer: loseType = ItemId::kSecondChance; return totalUnservedCustomer == 0;
    default: return true;
  }
}

// Keeps customers coming for as long as a timed stage lasts. A stage limited by customers gets its
// first wave from GameStart and more only through AddCustomers.
bool GameController::CanSpawnNewWave() const {
  return stage.limitType == StageLimit::Seconds && !CustomerFactory::instance->isWorking && CheckGameLimit();
}

void GameController::DisplayGameLimit() {
  int remaining = 0;
  if (stage.limitType == StageLimit::Seconds) {
    // Cutting off the fraction rounds the remainder up: at 59.9 of 60 seconds the board still
    // shows 1.
    remaining = stage.limit - static_cast<int>(playTime) + bonusTime;
    loseType = kLostOnTime;
  } else if (stage.limitType == StageLimit::Customers) {
    remaining = stage.limit - totalServerCustomer + bonusCustomer;
    loseType = kLostOnCustomers;
  }
  board->ShowLimit(std::max(remaining, 0));
}

void GameController::OnClickAddSeconds(int seconds) {
  bonusTime += seconds;
  activeItems.push_back(ItemId::kExtraTime);
  AcceptOffer();
}

void GameController::OnClickAddCustomer(int customers) { AddCustomers(customers, kBoughtCustomers); }

void GameController::OnClickAdd1Customer(int customers) { AddCustomers(customers, 1); }

// `customers` raises the limit while `waveSize` is the number that the factory is asked for; the
// two are independent.
void GameController::AddCustomers(int customers, int waveSize) {
  bonusCustomer += customers;
  CustomerFactory::instance->SpawnAdditionWave(waveSize);
  activeItems.push_back(ItemId::kExtraCustomers);
  AcceptOffer();
}

// Clears what the broken rule counts, or GamePlay would stop again at its first check.
void GameController::OnClickSecondChance() {
  if (stage.rule == StageRule::NoBurn) {
    ReviveBurnedDishes();
    burnedFoods.clear();
  } else if (stage.rule == StageRule::NoLostCustomer) {
    for (const auto& customer : CustomerFactory::instance->activeCustomers) customer->OnUseSecondChance();
    CustomerFactory::instance->isViolate = false;
    totalUnservedCustomer = 0;
  }
  throwFoods.clear();
  isSentMessage = false;
  AcceptOffer();
}

// Both steps matter: lowering `waiting` alone is how OnPlayerCancelItemPanel refuses.
void GameController::AcceptOffer() {
  waiting = false;
  ++itemUsed;
}

// Ends nothing itself. It fills the counters so that GamePlay stops at its next check and IsWon
// then agrees.
void GameController::OnClickCompleteLevel() {
  isCheat = true;
  if (stage.goal == StageGoal::Gold) totalGold = stage.objective;
  if (stage.goal == StageGoal::Hearts) totalHeart = stage.objective;
  if (stage.goal == StageGoal::Dishes)
    servedFoods.insert(servedFoods.end(), std::max(stage.objective, 0), kCheatFoodId);

  // One second past the extended limit: 60 with 30 bought gives 91, and 91 - 30 is no longer below
  // 60.
  if (stage.limitType == StageLimit::Seconds) playTime = stage.limit + 1.0 + bonusTime;
  if (stage.limitType == StageLimit::Customers) {
    totalServerCustomer = stage.limit + bonusCustomer;
    totalCustomerVisited = totalServerCustomer;
  }
}

}  // namespace pan
