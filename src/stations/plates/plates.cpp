/*
 * Varies the base plate in two ways: where its level is read from, and how many dishes it holds.
 * The skewer plate sets aside the base's single dish for an array of slots. The level of its
 * machine says how many slots a delivery may fill, and a tap or the auto-serve booster then takes
 * out one skewer at a time.
 */
#include "stations/plates/plates.h"

#include "core/player/progress_view.h"
#include "engine/scene/registry.h"
#include "play/dishes/food.h"
#include "stations/base/level_in_play.h"

namespace pan {

REGISTER_COMPONENT(ServePlateController, Plate);
REGISTER_COMPONENT(OrangePlate, ServePlateController);
REGISTER_COMPONENT(YakitoriServePlateController, ServePlateController);
REGISTER_COMPONENT(CocktailPlateController, Plate);
REGISTER_COMPONENT(JuicePlateController, Plate);
REGISTER_COMPONENT(KingCrabPlateController, Plate);
REGISTER_COMPONENT(SodaPlateController, Plate);

KitchenNeeds ServePlateController::Needs() const {
  KitchenNeeds needs = Plate::Needs();
  // The station from the base stays in the needs, although the level is read from the ingredient.
  if (isRes1) needs.ingredients = {kRes1Ingredient};
  return needs;
}

int ServePlateController::ReadLevel() const {
  return isRes1 ? Hub().GetIngredientLevel(kRes1Ingredient) : Plate::ReadLevel();
}

void YakitoriServePlateController::OnLoaded() {
  ServePlateController::OnLoaded();
  RequirePart(spawnPosition, "Anchors");
  if (spawnPosition->ChildCount() != 2 * kSlots - 1) throw Error("a skewer plate needs five anchors");
}

void YakitoriServePlateController::SetUp() {
  ServePlateController::SetUp();
  node.SetActive(Hub().IsIngredientUnlocked(foodId, LevelInPlay().id));
}

// Level 0 still gives one slot, and a level above 3 gives no more than three, so the result can
// index the array and the anchors.
int YakitoriServePlateController::SlotsInUse() const { return std::clamp(Hub().GetMachineLevel(idMachine), 1, kSlots); }

bool YakitoriServePlateController::StoreCookedFood(int dishId) {
  const int slots = SlotsInUse();
  bool hasStored = false;
  // The anchor index is 3 - slots + 2 * slot: one slot uses anchor 2, two use 1 and 3, three use
  // 0, 2 and 4.
  for (int slot = 0; slot < slots; ++slot) {
    Ref<Food>& skewer = YakiFoods[slot];
    if (skewer) continue;
    // Every second anchor, centred on the middle one.
    skewer = SpawnFood(dishId, spawnPosition->Child(kSlots - slots + 2 * slot));
    // Skewers stored before a failed spawn stay, and the call still returns true for them.
    if (!skewer) break;
    skewer->Appear();
    hasStored = true;
  }
  return hasStored;
}

void YakitoriServePlateController::ServeFood() {
  for (Ref<Food>& skewer : YakiFoods) {
    // A skewer that refuses the tap stays in its slot and the next one is tried. The first to
    // accept ends the loop, so a tap serves one at most.
    if (!skewer || !skewer->OnClick()) continue;
    skewer = nullptr;
    PlaySfx(foodServeSfx);
    return;
  }
}

bool YakitoriServePlateController::AutoServe() {
  const bool isWanted =
      std::ranges::any_of(YakiFoods, [](auto& skewer) { return skewer && IsWanted(skewer->FoodId()); });
  if (isWanted) ServeFood();
  return isWanted;
}

PieceView YakitoriServePlateController::Describe() const {
  PieceView view = Plate::Describe();
  for (const auto& skewer : YakiFoods) {
    if (skewer) view.dishes.push_back(skewer->FoodId());
  }
  view.hasRoom = std::ssize(view.dishes) < SlotsInUse();
  if (view.dishes.empty()) return view;
  view.state = MachineStates::Completed;
  DescribeTap(view, TapAction::Serve);
  return view;
}

}  // namespace pan
