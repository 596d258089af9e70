/*
 * Decides from the local weekday whether a weekend offer is on, and runs a once-a-second routine
 * that shows or hides its menu button and writes the time left. The routine starts when the
 * component is enabled and is stopped when it is disabled. The day test and the countdown both
 * take the same wholeWeekend flag, so that they agree on when the offer ends.
 */
#include "shop/weekend/weekend_days.h"

#include "core/time/countdown_tick.h"
#include "core/time/time_stamp.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/wall_clock.h"
#include "menu/home/main_menu_controller.h"
#include "menu/home/menu_gates.h"
#include "progression/widgets/countdown_text.h"

namespace pan {

namespace weekend_days {

bool IsOfferDay(bool wholeWeekend) {
  const Weekday day = WallClock::LocalNow().DayOfWeek();
  return day == Weekday::Sunday || (wholeWeekend && day == Weekday::Saturday);
}

double SecondsLeft(bool wholeWeekend) {
  const bool isSaturday = WallClock::LocalNow().DayOfWeek() == Weekday::Saturday;
  // On a Saturday the whole-weekend offer still has all of Sunday ahead: at 18:00 the 6 hours to
  // midnight become 30. On Sunday midnight is already the end, so nothing is added.
  return SecondsToLocalMidnight() + (wholeWeekend && isSaturday ? kSecondsPerDay : 0);
}

Routine CountToMidnight(Ref<Label> timeLeft) {
  // The label is tested again after each wait, so the routine ends by itself once the reference no
  // longer holds.
  while (timeLeft) {
    timeLeft->SetText(CountdownText(static_cast<int>(SecondsToLocalMidnight()), CountdownStyle::Clock));
    co_await WaitReal(CountdownTick::ToNextWallSecond());
  }
}

}  // namespace weekend_days

REGISTER_COMPONENT(WeekendOfferButton, Component);

void WeekendOfferButton::OnEnable() {
  ticking.Stop();
  ticking = StartRoutine(CountdownButton());
}

void WeekendOfferButton::OnDisable() { ticking.Stop(); }

void WeekendOfferButton::DisplayButton() {
  const bool isShown = weekend_days::IsOfferDay(wholeWeekend) && gates::kDailyReward.IsPassed();
  button->SetActive(isShown);
  if (Ref<Node> frame = button->Parent()) frame->SetActive(isShown);
}

Routine WeekendOfferButton::CountdownButton() {
  while (true) {
    // Read from the clock at each tick, so that the button comes and goes as the day turns while the menu is open.
    DisplayButton();
    countdown->SetText(CountdownText(static_cast<int>(weekend_days::SecondsLeft(wholeWeekend)), CountdownStyle::Clock));
    co_await WaitReal(CountdownTick::ToNextWallSecond());
  }
}

void WeekendOfferButton::OnClickShowPanel() {
  if (!tapGuard.Accept()) return;
  if (Ref<MainMenuController> menu = FindComponent<MainMenuController>()) menu->OpenPopup(panelPrefab);
}

}  // namespace pan
