/// What bonus Sunday and the special weekend share: the days they are on, their menu button and the panels' count to
/// midnight.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "shop/offer_clock.h"

namespace pan {

class Label;

namespace weekend_days {

/// Local Sundays; with `wholeWeekend`, Saturdays too.
bool IsOfferDay(bool wholeWeekend);
/// Until the offer's last local midnight, on Monday.
double SecondsLeft(bool wholeWeekend);
/// "HH:MM:SS" to the next local midnight in `timeLeft`, read from the clock at each second.
Routine CountToMidnight(Ref<Label> timeLeft);

}  // namespace weekend_days

/// On the main menu, on a node that stays active: shows an offer's button on its days, with the time left, to a player
/// who has come as far as the daily reward's button.
class WeekendOfferButton final : public Component {
 public:
  void OnClickShowPanel();
  HANDLERS(OnClickShowPanel)

 private:
  void OnEnable() override;
  void OnDisable() override;
  void DisplayButton();
  Routine CountdownButton();

  /// Its parent is the button's frame, hidden with it.
  Ref<Node> button;
  Ref<Label> countdown;
  Template panelPrefab;
  /// Saturday and Sunday, or Sunday alone.
  bool wholeWeekend = false;
  FIELDS(button, countdown, panelPrefab, wholeWeekend)

  TapDebounce tapGuard;
  Task ticking;
};

}  // namespace pan
