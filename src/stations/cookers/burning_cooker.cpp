/*
 * Takes one portion from filling until it leaves the station. Step works by state: it cooks while
 * the station is working, and once the dish is ready it tries to serve it unasked, or else lets it
 * run towards burning. Taps arrive through OnSelect and ServeFood, which passes a ready dish on
 * or, on a double tap, throws a burned one away. Serving, auto-serving and tossing all end in
 * Empty, which makes the station ready for the next portion.
 */
#include "stations/cookers/burning_cooker.h"

#include "core/content/item_ids.h"
#include "core/player/player_classify_controller.h"
#include "engine/scene/registry.h"
#include "play/level/game_controller.h"
#include "stations/base/level_in_play.h"
#include "stations/trash_bin_controller.h"

namespace pan {
namespace {

/// How far above the station the tip about burned food points.
constexpr float kBurnTipLift = 1_wu;

}  // namespace

REGISTER_COMPONENT(BurningCooker, CookingMachine);

BurningCooker::BurningCooker(const CookerRules& rules, const StationStyle& style)
    : CookingMachine(style, Sound("kitchen/sizzle")), rules(rules) {}

void BurningCooker::OnLoaded() {
  CookingMachine::OnLoaded();
  FindPart(antiOverCookEffect, "AntiOverCook");
  // The base PassOn has nowhere but the plates to put a dish, so a cooker without them is stopped
  // at loading.
  if (rules.output != Output::Customer && plates.empty()) throw Error("\"{}\" has no plates", node.name);
}

bool BurningCooker::FillIngredent() {
  // A station that is not in standby refuses the portion, and the booster's effect stays as it
  // was.
  if (!BeginCooking()) return false;
  if (antiOverCookEffect) antiOverCookEffect->SetActive(IsBoosterActive(ItemId::kAntiOvercook));
  return true;
}

void BurningCooker::Step() {
  if (state == MachineStates::Working) {
    if (Cook()) Complete();
  } else if (state == MachineStates::Completed) {
    if (!AutoServe(/*isJustCompleted=*/false)) KeepWarm();
  }
}

void BurningCooker::Complete() {
  // The tier is read anew for each dish. The result is kept because BackToWorkingStatus gives a
  // revived dish the same window again: 23 seconds for the easier tier under the default rules.
  burnTime = rules.burnWindow[PlayerClassifyController::instance->GetPlayerTier()];
  timeRemain.Start(burnTime);
  Enter(Moment::Completed);
  if (rules.readySound) Play(this->*rules.readySound);
  // This comes last because it may empty the station at once. Entering Completed after that would
  // bring back a dish that has left.
  AutoServe(/*isJustCompleted=*/true);
}

bool BurningCooker::AutoServe(bool isJustCompleted) {
  if (!ServesItself(isJustCompleted) || !IsBoosterActive(ItemId::kAutoServe)) return false;
  // PassOn stands last in these checks because it is the one that moves the dish. If no plate
  // takes it, the dish stays and Step tries again next frame, as long as ServesItself agrees.
  if (!IsWanted(DishInside()) || !PassOn()) return false;
  Empty();
  ShowBoosterEffect(autoServeEffect);
  return true;
}

void BurningCooker::KeepWarm() {
  // Burn is reached only through the line below, so a dish cannot burn while the booster is
  // active.
  if (IsBoosterActive(ItemId::kAntiOvercook)) return HideClock();
  if (timeRemain.Run()) return Burn();
  ShowClock(timeRemain.Share(), /*isCooking=*/false);
}

void BurningCooker::Burn() {
  Enter(Moment::Burned);
  if (rules.burnedSound) Play(this->*rules.burnedSound);
  ReportBurn();
}

void BurningCooker::ReportBurn() {
  const Ref<GameController> game = GameController::instance;
  if (game) game->OnFoodBurned(DishInside());

  const StageRule rule = LevelInPlay().ConditionType();
  const Vec2 here = node.WorldPosition();
  // Under NoBurn the burned dish breaks the level's rule and the game controller is told so. Under
  // the other rules a message with the position for the tip goes out instead.
  if (rule != StageRule::NoBurn) {
    MessageManager::Send(msg::OnFoodBurned{.rule = rule, .position = here + Vec2{0, kBurnTipLift}, .station = this});
  } else if (game) {
    game->SendMessageBurnedViolate(here + Vec2{0, rules.violationLift});
  }
}

void BurningCooker::OnSelect() {
  if (!isPlaying || LeavesTapsToGroup()) return;
  if (rules.tap == CookerTap::BounceAndServe) ScaleMachine();
  ServeFood();
}

bool BurningCooker::ServeFood() {
  // Each call is registered, whatever the state. A refused tap on a ready dish can therefore be
  // the first of the two that throw it away, if it burns in between and the second falls within
  // the window.
  const bool isDoubleTap = doubleTap.Register();
  if (state == MachineStates::Burned && isDoubleTap) {
    TossFood();
    return true;
  }
  if (state != MachineStates::Completed) return false;
  if (!PassOn()) {
    ShowRefusal();
    return false;
  }
  Empty();
  return true;
}

bool BurningCooker::PassOn() {
  // A plated dish is finished by adding this portion to it, while other dishes need a plate to
  // themselves. Either way, false means that no plate took it and the station must keep it.
  return rules.output == Output::PlatedDish ? AddToFirst(plates, foodId) : StoreOnFirst(plates, foodId);
}

void BurningCooker::ShowRefusal() {
  Ref<Plate> hint;
  if (rules.onRefusal == HopOf::FirstPlate) hint = plates.at(0);
  if (rules.onRefusal == HopOf::FirstEmptyPlate) hint = FirstEmpty(plates);
  if (rules.onRefusal == HopOf::FirstEmptyPlateOwnedOrNot) {
    // This search goes through all the plates, including those the player does not own yet. If
    // none is empty, no plate hops.
    const auto empty = std::ranges::find_if(plates, [](const auto& plate) { return plate->IsEmpty(); });
    if (empty != plates.end()) hint = *empty;
  }
  if (hint) hint->Pulse();
}

void BurningCooker::TossFood() {
  Discard();
  Empty();
}

void BurningCooker::Discard() { TrashBinController::InScene().TossTrash(foodId); }

void BurningCooker::Empty() {
  if (antiOverCookEffect) antiOverCookEffect->SetActive(false);
  Enter(Moment::Emptied);
}

void BurningCooker::BackToWorkingStatus() {
  timeRemain.Start(burnTime);
  Enter(Moment::Revived);
}

PieceView BurningCooker::Describe() const {
  PieceView view = DescribeCooking();
  view.trigger = Trigger::Fed;
  view.output = rules.output;
  view.feeds = Available(plates);
  if (!IsMachineStandby()) view.dishes = {DishInside()};

  TapAction tap = TapAction::None;
  if (state == MachineStates::Completed) {
    // Under the booster KeepWarm does not count down, so there is no time to report.
    if (!IsBoosterActive(ItemId::kAntiOvercook)) view.burnsIn = timeRemain.SecondsLeft();
    tap = rules.output == Output::Customer ? TapAction::Serve : TapAction::Pass;
  } else if (state == MachineStates::Burned) {
    view.tossWindow = doubleTap.window;
    tap = TapAction::Toss;
  }
  // OnSelect ignores taps once play has stopped, so the view then names no action.
  DescribeTap(view, isPlaying ? tap : TapAction::None);
  return view;
}

KitchenNeeds BurningCooker::Needs() const {
  // A portion that completes a plated dish is an ingredient, so foodId is looked up among those
  // and not among the dishes.
  if (rules.output == Output::PlatedDish) return {.stations = {id}, .ingredients = {foodId}};
  return CookingMachine::Needs();
}

}  // namespace pan
