/*
 * Keeps at most one dish on a plate, from arrival through added ingredients to a customer. Dishes
 * and merged results both enter through Hold and leave through Clear, which keep the tappable
 * state in step with activeFood. The free functions work on a row of plates, in order, and skip
 * those that are not active.
 */
#include "stations/plates/plate.h"

#include "core/content/item_ids.h"
#include "core/player/progress_view.h"
#include "core/widgets/double_tap.h"
#include "engine/scene/registry.h"
#include "play/dishes/food.h"
#include "stations/base/level_in_play.h"

namespace pan {
namespace {

// The test may act as well as ask: StoreOnFirst and AddToFirst pass one that tries the change, so
// the search stops at the first plate that accepts and leaves later ones untouched.
template <class Test>
Ref<Plate> FirstShown(const Plates& plates, Test test) {
  for (const auto& plate : plates) {
    if (plate->node.IsActive() && test(*plate)) return plate;
  }
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(Plate, KitchenPiece);

Plate::Plate(const PlateRules& rules) : KitchenPiece(SetUpOrder::Plates, {.wait = 5}), taps(rules.taps), rules(rules) {}

void Plate::SetUp() {
  if (rules.hasLevels) level = ReadLevel();
  if (rules.look == PlateLook::AtStart) SetupSkin();
  if (rules.look == PlateLook::Hidden && body) body->SetActive(false);
  // Plates that are not always tappable start without taps if empty. Hold then turns taps on, and
  // Clear turns them off again only for WhileFilled.
  if (taps != PlateTaps::Always) SetTappable(!IsEmpty());
}

int Plate::ReadLevel() const { return Hub().GetMachineLevel(id); }

bool Plate::StoreCookedFood(int foodId) {
  if (!IsEmpty()) return false;
  const Ref<Food> food = SpawnFood(foodId, node);
  if (food) Hold(*food);
  // If no food could be spawned, the plate is still empty and the caller hears false.
  return !IsEmpty();
}

bool Plate::AddIngredient(int ingredientId) {
  // An empty plate and a refused ingredient both give null, and the plate then stays as it was.
  const Ref<Food> merged = activeFood ? activeFood->MergeFood(ingredientId) : nullptr;
  if (merged) Hold(*merged);
  return static_cast<bool>(merged);
}

void Plate::Hold(Food& food) {
  activeFood = food;
  food.Appear();
  SetTappable(true);
  PlaySfx(addIngredientSfx);
}

void Plate::ServeFood() {
  if (HandOver()) PlaySfx(foodServeSfx);
}

bool Plate::HandOver() {
  // A dish whose click is refused stays on the plate.
  if (IsEmpty() || !activeFood->OnClick()) return false;
  Clear();
  return true;
}

void Plate::Clear() {
  activeFood = nullptr;
  if (taps == PlateTaps::WhileFilled) SetTappable(false);
}

void Plate::Update() {
  if (rules.autoServes && IsBoosterActive(ItemId::kAutoServe) && AutoServe()) ShowBoosterEffect(autoServeEffect);
}

bool Plate::AutoServe() {
  if (IsEmpty() || !IsWanted(activeFood->FoodId())) return false;
  // Serves directly, without the dish's click, because the demand has just been checked. Clear
  // must come last, as it drops the reference to the dish being served.
  ServeToCustomer(*activeFood);
  Clear();
  PlaySfx(foodServeSfx);
  return true;
}

void Plate::Pulse() {
  Hop();
  Vibrate();
}

PieceView Plate::Describe() const {
  PieceView view{.kind = PieceKind::Plate, .output = Output::Customer, .hasRoom = IsEmpty()};
  view.tossWindow = DoubleTap::kUsualWindow;
  if (activeFood) {
    view.state = MachineStates::Completed;
    view.dishes = {activeFood->FoodId()};
  }
  DescribeTap(view, activeFood ? TapAction::Serve : TapAction::None);
  return view;
}

bool StoreOnFirst(const Plates& plates, int foodId) {
  return static_cast<bool>(FirstShown(plates, [&](Plate& plate) { return plate.StoreCookedFood(foodId); }));
}

void StoreOnAll(const Plates& plates, int foodId) {
  for (const auto& plate : plates) {
    // Plate::StoreCookedFood refuses when something is there, so filled plates keep their dish. If
    // every plate is full, the new dish goes nowhere and the caller is not told.
    if (plate->node.IsActive()) plate->StoreCookedFood(foodId);
  }
}

bool AddToFirst(const Plates& plates, int ingredientId) {
  return static_cast<bool>(FirstShown(plates, [&](Plate& plate) { return plate.AddIngredient(ingredientId); }));
}

Ref<Plate> FirstEmpty(const Plates& plates) {
  return FirstShown(plates, [](const Plate& plate) { return plate.IsEmpty(); });
}

Ref<Plate> FirstFilled(const Plates& plates) {
  return FirstShown(plates, [](const Plate& plate) { return !plate.IsEmpty(); });
}

std::vector<Ref<KitchenPiece>> Available(const Plates& plates) {
  std::vector<Ref<KitchenPiece>> shown;
  for (const auto& plate : plates) {
    if (plate->node.IsActive()) shown.emplace_back(plate);
  }
  return shown;
}

}  // namespace pan
