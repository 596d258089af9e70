/*
 * Compares each upgrade screen with the records of its restaurant, once for stations and once for
 * ingredients. Buttons and records must match one to one, and the first button must be usable from
 * level 1. The first restaurant's station screen has further rules, for the two upgrades that a
 * new player meets first.
 */
#include <set>

#include "core/player/data_controller.h"
#include "engine/scene/scene_library.h"
#include "lab/content.h"
#include "progression/upgrades/upgrade_button.h"
#include "progression/upgrades/upgrade_controller.h"

namespace pan::lab {
namespace {

constexpr size_t kMostButtons = 8;
/// The first upgrades that a player is shown: the first restaurant's station, then its plates. Both come at once.
constexpr std::array kFirstUpgrades{1100, 1105};
constexpr int kFirstRestaurant = 1;

// Works for stations and ingredients alike: a record needs only an id, upgradeTimes and
// IsUnlocked. A missing screen ends the check, since there would be no template to inspect.
template <class Record>
void CheckScreen(UpgradeKind kind, int chapter, const std::vector<Record>& records, Problems& problems) {
  const std::string screen = fmt::format("{}{}", UpgradeTraits::Of(kind).screenTemplate, chapter);
  if (!SceneLibrary::Get().HasTemplate(screen)) return problems.Add("there is no upgrade screen {}", screen);

  const auto buttons = Template(screen).Inspect<UpgradeController>().Buttons();
  if (buttons.size() > kMostButtons) problems.Add("{} has more than {} buttons", screen, kMostButtons);
  std::set<int> listed;
  for (const auto& button : buttons) {
    const UpgradeItem item = button->Item();
    const auto record = std::ranges::find(records, item.id, &Record::id);
    // The order of these cases matters: the later ones are reached only with a record that was
    // found, and the last one reads it.
    if (item.kind != kind || record == records.end()) {
      problems.Add("{} lists {}, which is none of its records", screen, item.id);
    } else if (!listed.insert(item.id).second) {
      problems.Add("{} lists {} twice", screen, item.id);
    } else if (button == buttons.front() && !record->IsUnlocked(1)) {
      problems.Add("{} begins with {}, which is locked at first", screen, item.id);
    }
  }
  for (const Record& record : records) {
    // Only buttons that matched a record were put in the list, so a button with a wrong id does
    // not hide the record that lacks one.
    if (!listed.contains(record.id)) problems.Add("{} has no button for {}", screen, record.id);
  }
  if (kind != UpgradeKind::Machine || chapter != kFirstRestaurant) return;
  for (size_t place = 0; place < kFirstUpgrades.size(); ++place) {
    const auto record = std::ranges::find(records, kFirstUpgrades[place], &Record::id);
    // Tests that the button exists before reading it; places are counted from one in the message.
    if (place >= buttons.size() || buttons[place]->Item().id != kFirstUpgrades[place]) {
      problems.Add("{} must list {} at place {}", screen, kFirstUpgrades[place], place + 1);
    } else if (record != records.end() && (record->upgradeTimes.size() < 2 || record->upgradeTimes[1] != 0)) {
      // Entry 1 is the time to reach the second level, and it must be there and be 0.
      problems.Add("{} must reach its second level at once", kFirstUpgrades[place]);
    }
  }
}

}  // namespace

CONTENT_CHECK("upgrade screens") {
  DataController::instance->LoadLocalData();
  for (const RestaurantData& restaurant : DataController::instance->restaurantDatas) {
    // A missing kitchen is another check's to report.
    if (!SceneLibrary::Get().HasScene(restaurant.sceneName)) continue;
    CheckScreen(UpgradeKind::Machine, restaurant.id, restaurant.machines, problems);
    CheckScreen(UpgradeKind::Ingredient, restaurant.id, restaurant.ingredients, problems);
  }
}

}  // namespace pan::lab
