/*
 * Shows what a win earned in the passes and the super-chef leaderboard, then animates it. `Show`
 * decides which icons appear and sets each label's text and starting scale; `React` later moves
 * only the icons that `Show` left active.
 */
#include "play/panels/end/event_gains.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "events/passes/pass_data_controllers.h"
#include "play/level/event_scores.h"
#include "play/level/game_controller.h"

namespace pan {

REGISTER_COMPONENT(EventGains, Component);

namespace {

constexpr float kPopScale = 1.5f;
constexpr float kPopSeconds = 0.3f;

bool GainsInEventPass() {
  if (!event_scores::IsEventPassOpen()) return false;
  const Pass& pass = *EventPassDataController::instance;
  // Needs at least one tier. The gain stays visible until the points are a whole win's worth or
  // more past what the last tier requires.
  return pass.points.Get() - event_scores::kPassPointsPerWin < pass.Tiers().back().ticketRequire;
}

bool GainsInHolidayPass(const Pass& pass, const IntPref& hasBegun) {
  return pass.hasShow.Get() == 1 && pass.GetActiveEvent() && hasBegun.Get() == 1;
}

/// The passes' points pop in when the statistics reach the book; the leaderboard's are there from the start.
void ShowGain(Node& icon, bool isShown, int points, bool popsIn = true) {
  icon.SetActive(isShown);
  Node& gain = icon.At("Gain");
  gain.Require<Label>().SetText(fmt::format("+{}", points));
  // At scale 0 the label is invisible until `React` grows it. The leaderboard's label starts at 1,
  // so there the same animation is just a pulse.
  gain.SetScale(Vec2::All(popsIn ? 0 : 1));
}

}  // namespace

void EventGains::Show(bool isFirstWin, int dishes) {
  constexpr int kPoints = event_scores::kPassPointsPerWin;
  const bool christmas = GainsInHolidayPass(*ChristmasNightDataController::instance, prefs::kEnergyRevertCN);
  const bool easter = GainsInHolidayPass(*EasterDayPassDataController::instance, prefs::kEnergyRevertETD);
  ShowGain(*eventPassIcon, GainsInEventPass(), kPoints);
  // The two holiday passes show a gain only for a first win; the event pass above and the
  // leaderboard below do not depend on that.
  ShowGain(*christmasNightIcon, isFirstWin && christmas, kPoints);
  ShowGain(*easterDayPassIcon, isFirstWin && easter, kPoints);
  ShowGain(*superChefIcon, GameController::IsSuperChefOn(), dishes, false);
}

void EventGains::React() {
  for (const Ref<Node>& icon : {eventPassIcon, christmasNightIcon, easterDayPassIcon, superChefIcon}) {
    if (!icon->IsActive()) continue;
    icon->At("Icon").Require<Animator>().Play("ObjectRotate");
    Node& gain = icon->At("Gain");
    // Grows to 1.5 in 0.3 seconds, then settles at 1 in another 0.3. The callback's reference is
    // to the node itself and not to a loop variable, so it outlasts the loop but needs the node to
    // stay alive.
    Tween::Scale(gain, kPopScale, kPopSeconds).Keyed("pop").Then([&gain] {
      Tween::Scale(gain, 1, kPopSeconds).Keyed("pop");
    });
  }
}

}  // namespace pan
