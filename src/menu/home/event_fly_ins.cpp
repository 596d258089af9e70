/*
 * Decides which live events the last level scored in, and sends pieces to the button of each.
 * Every event has a row in one table that pairs its check with the prop and icon taken from the
 * menu. The checks read saved flags, so those must be set before the menu asks.
 */
#include "menu/home/event_fly_ins.h"

#include "events/passes/pass_data_controllers.h"
#include "events/super_chef/data_super_chef_list_name.h"
#include "events/super_chef/super_chef_data_controllers.h"
#include "menu/home/main_menu_controller.h"
#include "play/play_prefs.h"

namespace pan {
namespace {

constexpr int kPieces = 3;
/// How far beyond the last tier the event pass's points still fly.
constexpr int kPassOvershoot = 3;

// Shared by the passes and the heart event: the event must have been shown to the player and still
// be active.
bool IsRunning(const Pass& pass) { return pass.hasShow.Get() == 1 && pass.GetActiveEvent(); }

// Needs at least one tier. If the last tier asks for 100 points, pieces fly up to a total of 102
// and stop at 103.
bool HasEventPassScored() {
  const Pass& pass = *EventPassDataController::instance;
  return IsRunning(pass) && prefs::kEventPassSwitchedOff.Get() == 0 && pass.Window().IsOpenNow() &&
         pass.points.Get() < pass.Tiers().back().ticketRequire + kPassOvershoot;
}

bool HasChristmasNightScored() {
  return IsRunning(*ChristmasNightDataController::instance) && prefs::kEnergyRevertCN.Get() == 1;
}

bool HasEasterDayPassScored() {
  return IsRunning(*EasterDayPassDataController::instance) && prefs::kEnergyRevertETD.Get() == 1 &&
         prefs::kCanCollectPass.Get() == 1;
}

bool HasCollectHeartScored() {
  // A flag that was never set counts as done, so nothing flies until it has been stored as 0.
  return IsRunning(*CollectHeartDataController::instance) && prefs::kCanCollectHeart.Get() == 1 &&
         prefs::kCollectHeartDone.GetOr(1) == 0;
}

// Super chef keeps its own shown flag, so it does not go through IsRunning.
bool HasSuperChefScored() {
  return prefs::kHasShowSuperChef.Get() == 1 && SuperChefDataController::instance->GetActiveEvent() &&
         prefs::kSuperChefPointEarned.Get() > 0;
}

struct EventFlyIn {
  const char* name;
  bool (*hasScored)();
  Template prop;
  Ref<Node> icon;
  /// Set by the level's end, and cleared once the pieces have flown.
  const IntPref* waiting = nullptr;
};

}  // namespace

// Events are checked one by one, so several can send pieces on the same visit.
void FlyEventPoints(MainMenuController& menu) {
  const EventFlyIn flyIns[] = {
      {.name = "evPass", .hasScored = HasEventPassScored, .prop = menu.evPassProp, .icon = menu.evPassIcon},
      {.name = "christmasNight",
       .hasScored = HasChristmasNightScored,
       .prop = menu.christmasNightProp,
       .icon = menu.christmasNightIcon},
      {.name = "easterDayPass",
       .hasScored = HasEasterDayPassScored,
       .prop = menu.easterDayPassProp,
       .icon = menu.easterDayPassIcon,
       .waiting = &prefs::kCanCollectPass},
      {.name = "collectHeart",
       .hasScored = HasCollectHeartScored,
       .prop = menu.collectHeartProp,
       .icon = menu.collectHeartIcon,
       .waiting = &prefs::kCanCollectHeart},
      {.name = "superChef", .hasScored = HasSuperChefScored, .prop = menu.superChefProp, .icon = menu.superChefIcon},
  };
  for (const EventFlyIn& flyIn : flyIns) {
    if (!flyIn.hasScored()) continue;
    menu.IncreaseEv({}, kPieces, flyIn.prop, flyIn.name, flyIn.icon);
    // The row's own check reads this flag, so clearing it stops the same points from flying again.
    // Rows without one leave their flags untouched here.
    if (flyIn.waiting) flyIn.waiting->Set(0);
  }
}

}  // namespace pan
