/*
 * Compares the pieces in a kitchen's node tree with its restaurant's records and gathers a
 * sentence for each mismatch. `CheckKitchen` builds a short-lived `Inspection`, whose `Run` calls
 * the checks in turn. They find their subjects by type through `All` and add their text to one
 * shared set. Since that set sorts its entries and drops repeats, the order of the checks does not
 * affect the result. An empty list means that no check found a mismatch.
 */
#include "stations/kitchen_check.h"

#include <map>
#include <set>

#include "core/content/restaurant_data.h"
#include "play/dishes/cookbook.h"
#include "stations/cookers/cookers.h"
#include "stations/groups/groups.h"
#include "stations/groups/station_group.h"
#include "stations/holders/givers.h"
#include "stations/holders/holders.h"
#include "stations/makers/batch_maker.h"
#include "stations/makers/direct_dispensers.h"
#include "stations/plates/pizza_plates.h"
#include "stations/trash_bin_controller.h"

namespace pan {
namespace {

// Keeps references to the tree and the records, so it must not outlive either. `CheckKitchen` uses
// it up within one expression.
class Inspection {
 public:
  Inspection(const Node& root, const RestaurantData& restaurant) : root(root), restaurant(restaurant) {}

  std::vector<std::string> Run() {
    for (const auto& fixture : All<KitchenFixture>()) CheckIds(*fixture);
    for (const auto& machine : All<CookingMachine>()) CheckStation(*machine);
    for (const auto& holder : All<StationHolder>()) CheckHolder(*holder);
    CheckPlates();
    CheckDough();
    // The grill's group only draws locks; taps and counts are a station group's.
    for (const auto& grill : All<GrillMachineController>()) {
      for (const auto& unit : grill->units) {
        if (!IsInA<MultiMachineController>(*unit)) Report(*unit, "needs a station group as well as its grill's");
      }
    }
    CheckBins();
    return {problems.begin(), problems.end()};
  }

 private:
  template <class T>
  std::vector<Ref<T>> All() const {
    // The list is built anew at each call, so a check that asks inside a loop searches the tree
    // again for each item.
    return root.GetAllInChildren<T>(Search::All);
  }

  void Report(const Component& culprit, std::string_view problem) {
    // Only the node's name identifies the culprit, so two nodes of the same name with the same
    // problem give one message.
    problems.insert(fmt::format("\"{}\" {}", culprit.node.name, problem));
  }

  template <class Group>
  bool IsInA(const KitchenPiece& piece) const {
    // Looks for this very piece, by address. Another piece with the same id does not count.
    return std::ranges::any_of(All<Group>(), [&](const auto& group) {
      return std::count(group->units.begin(), group->units.end(), &piece) > 0;
    });
  }

  /// Lessons point at the first entry of a list, so that must be the one in view whenever any is.
  void CheckFirst(const Component& owner, const KitchenPiece& first) {
    for (const auto& group : All<StationGroup>()) {
      // A group is passed over if it does not hold the piece, or holds it at the front. With units
      // A, B and C, an owner that lists B first is reported, and one that lists A first is not.
      // The count is tested before `front()`, which an empty group could not answer.
      if (std::count(group->units.begin(), group->units.end(), &first) == 0 || group->units.front() == &first) continue;
      Report(owner, fmt::format("lists \"{}\" first, but its group shows \"{}\" first", first.node.name,
                                group->units.front()->node.name));
    }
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
      // Without a cookbook, every dish that the fixture needs is reported.
      if (!cookbook || !cookbook->Find(id)) Report(fixture, fmt::format("needs dish {} in the cookbook", id));
    }
  }

  void CheckStation(const CookingMachine& machine) {
    const auto holds = [&](const auto& group) {
      return std::count(group->units.begin(), group->units.end(), &machine);
    };
    // A unit that is not unlocked by itself, or that leaves its taps to a group, can do nothing
    // unless some station group lists it.
    if ((!machine.isUnlock || machine.LeavesTapsToGroup()) && std::ranges::none_of(All<StationGroup>(), holds)) {
      Report(machine, "works only in a group");
    }
    const MachineData* record = restaurant.GetMachine(machine.id);
    // Orders look only at ingredients, so a station that came later than its ingredient would leave dishes unmade.
    const IngredientData* ingredient = restaurant.GetIngredient(machine.foodId);
    // Both records must be there to be compared. If either is missing, this test says nothing.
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
    if (dynamic_cast<const WaterMachine*>(&machine) && !IsInA<MultiWaterMachine>(machine)) {
      Report(machine, "needs a water group, at which the water tip points");
    }
    // The upgrade screen shows the record's counts, so they must be what the player will see. Events have no upgrades.
    const bool isUpgraded = restaurant.id < kFirstEventChapter;
    // All three counts must match: 1, 2, 2 is reported just as 3, 3, 3 would be.
    if (record && isUpgraded && machine.IsSizedByLevel() && record->machineCounts != std::vector{1, 2, 3}) {
      Report(machine, "grows by one with each level, so its counts must be 1, 2 and 3");
    }
    // The record is tested in the loop's condition, so a station without one makes no pass and is
    // never looked up through null.
    for (int level = 1; record && level <= kMaxUpgradeLevel; ++level) {
      if (record->WorkTimeAt(level) <= 0) Report(machine, fmt::format("has no work time at level {}", level));
      // A group's taps reach as many units as its level. At level 2, a count of 2 passes and a
      // count of 3 is reported.
      if (machine.LeavesTapsToGroup() && record->MachineCountAt(level) > level) {
        Report(machine, fmt::format("has more units at level {} than its group's taps reach", level));
      }
    }
  }

  void CheckHolder(const StationHolder& holder) {
    if (holder.machines.empty()) Report(holder, "fills no station");
    // An empty list has no first entry to check, and has just been reported.
    if (!holder.machines.empty()) CheckFirst(holder, *holder.machines.front());
    for (const auto& machine : holder.machines) {
      const std::vector<int> made = machine->Needs().dishes;
      // The ingredient may match either the station's `foodId` or one of the dishes in its needs,
      // so a station that can make several dishes passes for each of them.
      if (machine->foodId == holder.id || std::ranges::count(made, holder.id) > 0) continue;
      Report(holder, fmt::format("holds {}, but \"{}\" makes {}", holder.id, machine->node.name, machine->foodId));
    }
  }

  /// The plates on which a station or topping puts its ingredient, in the order that it tries them, or null.
  static std::pair<const Plates*, int> PlatesOf(const KitchenFixture& fixture) {
    // The returned pointer leads into the fixture itself, so it is good only while the fixture
    // lives. Kinds without such plates fall through to null, which `CheckPlates` skips.
    if (const auto* cooker = dynamic_cast<const BurningCooker*>(&fixture)) return {&cooker->plates, cooker->foodId};
    if (const auto* maker = dynamic_cast<const BatchMaker*>(&fixture)) return {&maker->plates, maker->foodId};
    if (const auto* giver = dynamic_cast<const Giver*>(&fixture)) return {&giver->plates, giver->foodId};
    if (const auto* topping = dynamic_cast<const Topping*>(&fixture)) return {&topping->plates, topping->foodId};
    return {nullptr, 0};
  }

  // Orders look only at ingredients, so plates that came later than the first thing put on them would leave dishes
  // unmade, and plates that came earlier would stand empty.
  void CheckPlates() {
    // From the id of a plate set to the lowest unlock level among the ingredients put on it. It
    // has to be complete before any set is judged, because several fixtures may share one set.
    std::map<int, int> firstUse;
    for (const auto& fixture : All<KitchenFixture>()) {
      const auto [plates, ingredientId] = PlatesOf(*fixture);
      if (!plates || plates->empty()) continue;
      CheckFirst(*fixture, *plates->front());
      const IngredientData* ingredient = restaurant.GetIngredient(ingredientId);
      for (const auto& plate : *plates) {
        // An ingredient without a record has no unlock level to contribute. The order of the
        // plates has been checked by then, as that needs no record.
        if (!ingredient) break;
        // `try_emplace` leaves an entry that is already there alone, and the minimum then lowers
        // it if need be. Ingredients that unlock at levels 5, 3 and 8 leave 3 for their set.
        const auto [first, isNew] = firstUse.try_emplace(plate->id, ingredient->unlock);
        first->second = std::min(first->second, ingredient->unlock);
      }
    }
    // Plates and cooking stations draw their ids from the same records. If a station cooks under
    // the id of a plate set, the record's work times belong to that station and are no mistake.
    const auto cooks = [&](int id) {
      return std::ranges::any_of(All<CookingMachine>(), [&](const auto& m) { return m->id == id; });
    };
    for (const auto& [id, unlock] : firstUse) {
      const MachineData* record = restaurant.GetMachine(id);
      if (!record) continue;
      // Any difference counts, in either direction: with a first use at level 3, a set that
      // unlocks at 2 is reported, and so is one at 4.
      if (record->unlock != unlock) {
        problems.insert(fmt::format("plate set {} unlocks at level {}, but what is first put on it at level {}", id,
                                    record->unlock, unlock));
      }
      if (!cooks(id) && std::ranges::any_of(record->workTimes, [](float time) { return time != 0; })) {
        problems.insert(fmt::format("plate set {} has a work time", id));
      }
    }
  }

  void CheckDough() {
    for (const auto& dough : All<IngredientsPizzaHolder>()) {
      // One wrong number is enough for a report, since the dough must carry the base both as its
      // own id and as its dish.
      if (dough->id != PizzaPlateController::kPizzaBase || dough->foodId != PizzaPlateController::kPizzaBase) {
        Report(*dough,
               fmt::format("needs the id and dish {}, the base of every pizza", PizzaPlateController::kPizzaBase));
      }
    }
  }

  void CheckBins() {
    if (All<TrashBinController>().size() != 1) problems.insert("there must be one bin");
    // The demands for apple pies apply only where there is an oven for them, so a kitchen without
    // one needs neither the extra bin nor the group.
    if (!All<ApplePieMachineController>().empty() && All<TrashBinApplePie>().empty()) {
      problems.insert("there is no bin for apple pies");
    }
    if (!All<ApplePieMachineController>().empty() && All<ApplePieMachineLevel>().empty()) {
      problems.insert("the apple-pie ovens have no group");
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
