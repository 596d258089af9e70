#include "play/level/hint_hand.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/pointer_target.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "play/customers/customer_controller.h"
#include "play/customers/customer_factory.h"
#include "play/customers/seat_controller.h"
#include "play/dishes/food.h"
#include "play/dishes/product.h"
#include "play/level/game_controller.h"
#include "stations/base/kitchen_piece.h"
#include "stations/holders/holders.h"
#include "stations/plates/plates.h"
#include "tutorial/instruction_controller.h"
#include "tutorial/steps/step_panel.h"

namespace pan {

REGISTER_COMPONENT(HintHand, Component);

namespace {

constexpr double kIdleSeconds = 8;
/// By then the kitchen has put away the units that the player does not have.
constexpr double kKitchenReadySeconds = 3;
constexpr LevelId kLastLevelWithoutHints{1, 2};
/// How far inside the edge of the tap area the fingertip rests, so that a tap where it points lands.
constexpr float kFingertipInside = 0.01_wu;

template <class T, class Predicate>
Ref<T> FirstOf(const std::vector<Ref<T>>& pieces, Predicate matches) {
  const auto found = std::ranges::find_if(pieces, [&](const Ref<T>& piece) { return piece && matches(*piece); });
  return found == pieces.end() ? nullptr : *found;
}

bool IsWanted(int foodId) { return CustomerFactory::instance->CheckFood(foodId); }

}  // namespace

void HintHand::Start() {
  instructionTime = Time::Now();
  if (const Ref<Node> glove = instructionController->node.Find("Glove"))
    beside.Measure(instructionController->node, *glove);
  SetEnabled(!GameController::instance->isTut && kLastLevelWithoutHints.IsPassed());
  After(kKitchenReadySeconds, [this] { FindPieces(); });
}

void HintHand::FindPieces() {
  plates = FindComponents<ServePlateController>();
  toppings = FindComponents<ToppingIngredient>();
  machines = FindComponents<Machine>();
  lstHolder = FindComponents<IngredientHolder>();
}

void HintHand::LateUpdate() {
  if (Input::PointerWentDown() || GameController::instance->isEndGame) {
    instructionTime = Time::Now();
    TurnOff();
  }
  // Whatever holds the game, a hint or a panel, has the player's attention, and its own hand where one is needed.
  if (Time::IsHeld()) {
    if (IsShowing()) TurnOff();
    return;
  }
  if (Time::Now() - instructionTime < kIdleSeconds) return;
  // Looked for again while the hand shows: the customer who wanted what it points at may have been served or left.
  const auto hint = FindHint();
  if (IsShowing() && hint && hint->target == shown.target && hint->animation == shown.animation) return;
  TurnOff();
  if (!hint) return;
  instructionController->Init(hint->target->WorldPosition(), hint->animation);
  PointAt(*hint->target);
  shown = *hint;
}

// From beside the target, keeping off the kitchen's other pieces and the waiting orders, whole on the screen: never
// over the jam jar below a plate or the cup beside a teapot.
void HintHand::PointAt(const Node& target) {
  if (!beside.IsMeasured()) return;
  Rect area = target.WorldRect();
  if (const auto tap = target.Get<PointerTarget>()) {
    area = tap->WorldArea();
  } else if (const auto inside = target.GetInChildren<PointerTarget>()) {
    area = inside->WorldArea();
  }
  const Vec2 in = Vec2::All(std::min({kFingertipInside, area.Size().x / 4, area.Size().y / 4}));
  const Rect edge{area.min + in, area.max - in};
  std::vector<Rect> around;
  for (const Ref<KitchenPiece>& piece : FindComponents<KitchenPiece>()) {
    if (piece->Describe().isUnlocked && !target.IsWithin(piece->node) && !piece->node.IsWithin(target)) {
      around.push_back(StepPanel::AreaOf(piece->node));
    }
  }
  // Play runs on under it: the orders that customers wait on stay in sight too.
  for (const auto& customer : CustomerFactory::instance->activeCustomers) {
    if (!customer->isWaiting || !customer->seatTarget) continue;
    if (const Ref<Node> order = customer->seatTarget->node.Find("Bubble/Balloon")) {
      around.push_back(StepPanel::AreaOf(*order));
    }
  }
  beside.Place(instructionController->node, edge, around);
}

bool HintHand::IsShowing() const { return instructionController->handState == HandState::TurnOn; }

void HintHand::TurnOff() {
  instructionController->TurnOff();
  shown = {};
}

std::optional<HintHand::Hint> HintHand::FindHint() const {
  if (const auto hint = FindDishToServe()) return hint;
  for (const auto& customer : CustomerFactory::instance->activeCustomers) {
    if (!customer->isWaiting) continue;
    for (const auto& product : customer->activeProducts) {
      if (const auto hint = FindTopping(product->foodBase)) return hint;
      if (const auto hint = FindWayToBase(product->foodBase.ingredientIds.front())) return hint;
    }
  }
  return std::nullopt;
}

std::optional<HintHand::Hint> HintHand::FindDishToServe() const {
  const auto plate = FirstOf(plates, [](const Plate& p) { return p.activeFood && IsWanted(p.activeFood->FoodId()); });
  if (plate) return Hint{plate->node};

  // What comes from a holder goes by way of a plate; any other station serves by itself.
  const auto station = FirstOf(machines, [this](const Machine& m) {
    return m.state == MachineStates::Completed && !HolderOf(m.foodId) && IsWanted(m.foodId);
  });
  if (station) return Hint{station->node};
  return std::nullopt;
}

std::optional<HintHand::Hint> HintHand::FindTopping(const FoodBaseScriptableObject& wanted) const {
  for (const auto& plate : plates) {
    const Ref<Food> food = plate ? plate->activeFood : nullptr;
    if (!food || food->IngredientIds().front() != wanted.ingredientIds.front()) continue;
    const auto topping =
        FirstOf(toppings, [&](const Topping& t) { return t.foodId + food->FoodId() == wanted.foodId; });
    if (topping) return Hint{topping->node};
  }
  return std::nullopt;
}

std::optional<HintHand::Hint> HintHand::FindWayToBase(int ingredientId) const {
  if (!FirstOf(plates, [](const Plate& plate) { return plate.IsEmpty(); })) return std::nullopt;
  const auto stationIn = [&](MachineStates state) {
    return FirstOf(machines,
                   [&](const Machine& m) { return m.foodId == ingredientId && m.state == state && m.IsAvailable(); });
  };
  if (const auto ready = stationIn(MachineStates::Completed)) return Hint{ready->node};
  if (const auto holder = HolderOf(ingredientId); holder && stationIn(MachineStates::Standby))
    return Hint{holder->node};
  // Where throwing food away is against the rule, the hand never shows how: it would lose the level.
  if (GameController::instance->stage.rule == StageRule::NoThrow) return std::nullopt;
  if (const auto burned = stationIn(MachineStates::Burned)) return Hint{burned->node, "click_2"};
  return std::nullopt;
}

Ref<IngredientHolder> HintHand::HolderOf(int ingredientId) const {
  return FirstOf(lstHolder, [=](const IngredientHolder& holder) { return holder.id == ingredientId; });
}

}  // namespace pan
