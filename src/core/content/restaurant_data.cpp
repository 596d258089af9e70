/*
 * Finds a restaurant's stations and ingredients by id, reads their levels from the player's data
 * and parses the recommended upgrade order. The Get lookups return null for an unknown id, and
 * MachineOf and IngredientOf build on them to return a reference in every case.
 */
#include "core/content/restaurant_data.h"

#include "core/find_in.h"
#include "core/player/data_controller.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace pan {
namespace {

template <class Data>
const Data& OrBlank(const Data* found, int restaurant, std::string_view kind, int id) {
  // Static, so the returned reference stays valid after the call. There is one blank for each
  // record type, shared by all restaurants.
  static const Data kBlank;
  if (!found) Log::Error("restaurant {} has no {} {}", restaurant, kind, id);
  return found ? *found : kBlank;
}

}  // namespace

int MachineData::Level() const { return DataController::instance->GetMachineLevel(id); }

int IngredientData::Level() const { return DataController::instance->GetIngredientLevel(id); }

// Keeps the order of the text and drops bad entries one by one: "5_2-x_1-7_3" gives {5, 2} and {7,
// 3}.
std::vector<UpgradeStep> RestaurantData::RecommendedUpgrades() const {
  std::vector<UpgradeStep> steps;
  for (const std::string& entry : Split(shopUpgradeProgress, '-')) {
    const std::vector<std::string> parts = Split(entry, '_');
    if (parts.size() < 2) continue;
    const auto target = ParseNumber<int>(parts[0]);
    const auto level = ParseNumber<int>(parts[1]);
    if (target && level) steps.push_back({*target, *level});
  }
  return steps;
}

const MachineData* RestaurantData::GetMachine(int machineId) const {
  return FindIn(machines, &MachineData::id, machineId);
}

const IngredientData* RestaurantData::GetIngredient(int ingredientId) const {
  return FindIn(ingredients, &IngredientData::id, ingredientId);
}

// The reference points into `machines` unless the blank is used, so it must not outlive this
// record or a change to that list.
const MachineData& RestaurantData::MachineOf(int machineId) const {
  return OrBlank(GetMachine(machineId), id, "station", machineId);
}

const IngredientData& RestaurantData::IngredientOf(int ingredientId) const {
  return OrBlank(GetIngredient(ingredientId), id, "ingredient", ingredientId);
}

}  // namespace pan
