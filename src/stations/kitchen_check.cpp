#include "stations/kitchen_check.h"

#include <set>

#include "core/content/restaurant_data.h"
#include "play/dishes/cookbook.h"
#include "stations/cookers/cookers.h"
#include "stations/groups/station_group.h"
#include "stations/holders/holders.h"
#include "stations/makers/direct_dispensers.h"
#include "stations/trash_bin_controller.h"

namespace pan {
namespace {

class Inspection {
 public:
  Inspection(const Node& root, const RestaurantData& restaurant) : root(root), restaurant(restaurant) {}

  std::vector<std::string> Run() {
    for (const auto& fixture : All<KitchenFixture>()) CheckIds(*fixture);
    for (const auto& machine : All<CookingMachine>()) CheckStation(*machine);
    for (const auto& holder : All<StationHolder>()) CheckHolder(*holder);
    CheckBins();
    return {problems.begin(), problems.end()};
  }

 private:
  template <class T>
  std::vector<Ref<T>> All() const {
    return root.GetAllInChildren<T>(Search::All);
  }

  void Report(const Component& culprit, std::string_view problem) {
    problems.insert(fmt::format("\"{}\" {}", culprit.node.name, problem));
  }

  void CheckIds(const KitchenFixture& fixture) {
    const KitchenNeeds needs = fixture.Needs();
    for (const int id : needs.stations) {
      if (!restaurant.GetMachine(id)) Report(fixture, fmt::format("needs a record for station {}", id));
    }
    for (const int id : needs.ingredients) {
      if (!restaurant.GetIngredient(id)) Report(fixture, fmt::format("needs a record for ingredient {}", id));
    }
    const Ref<Cookbook> cookbook = root.GetInChildren<Cookbook>(Search::All);
    for (const int id : needs.dishes) {
      if (!cookbook || !cookbook->Find(id)) Report(fixture, fmt::format("needs dish {} in the cookbook", id));
    }
  }

  void CheckStation(const CookingMachine& machine) {
    const auto holds = [&](const auto& group) {
      return std::count(group->units.begin(), group->units.end(), &machine);
    };
    if ((!machine.isUnlock || machine.LeavesTapsToGroup()) && std::ranges::none_of(All<StationGroup>(), holds)) {
      Report(machine, "works only in a group");
    }
    const MachineData* record = restaurant.GetMachine(machine.id);
    // Orders look only at ingredients, so a station that came later than its ingredient would leave dishes unmade.
    const IngredientData* ingredient = restaurant.GetIngredient(machine.foodId);
    if (record && ingredient && record->unlock != ingredient->unlock) {
      Report(machine, fmt::format("unlocks at level {}, but {} at level {}", record->unlock, ingredient->id,
                                  ingredient->unlock));
    }
    // A drink of that kind reports itself served at a tap, which only a dispenser without plates may rely on.
    const Ref<Cookbook> cookbook = root.GetInChildren<Cookbook>(Search::All);
    const Dish* dish = cookbook ? cookbook->Find(machine.foodId) : nullptr;
    if (dish && dish->kind == FoodKind::Coffee && !dynamic_cast<const WaterMachine*>(&machine)) {
      Report(machine, fmt::format("makes {}, a drink that only a water machine may serve", machine.foodId));
    }
    for (int level = 1; record && level <= kMaxUpgradeLevel; ++level) {
      if (record->WorkTimeAt(level) <= 0) Report(machine, fmt::format("has no work time at level {}", level));
      if (machine.LeavesTapsToGroup() && record->MachineCountAt(level) > level) {
        Report(machine, fmt::format("has more units at level {} than its group's taps reach", level));
      }
    }
  }

  void CheckHolder(const StationHolder& holder) {
    if (holder.machines.empty()) Report(holder, "fills no station");
    for (const auto& machine : holder.machines) {
      const std::vector<int> made = machine->Needs().dishes;
      if (machine->foodId == holder.id || std::ranges::count(made, holder.id) > 0) continue;
      Report(holder, fmt::format("holds {}, but \"{}\" makes {}", holder.id, machine->node.name, machine->foodId));
    }
  }

  void CheckBins() {
    if (All<TrashBinController>().size() != 1) problems.insert("there must be one bin");
    if (!All<ApplePieMachineController>().empty() && All<TrashBinApplePie>().empty()) {
      problems.insert("there is no bin for apple pies");
    }
  }

  const Node& root;
  const RestaurantData& restaurant;
  std::set<std::string> problems;
};

}  // namespace

std::vector<std::string> CheckKitchen(const Node& root, const RestaurantData& restaurant) {
  return Inspection(root, restaurant).Run();
}

}  // namespace pan
