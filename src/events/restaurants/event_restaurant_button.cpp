/*
 * Works out the restaurant's week afresh on each update, so the button comes and goes with the
 * clock and needs no signal. The restaurant must also be found in the event data.
 */
#include "events/restaurants/event_restaurant_button.h"

#include "core/player/event_data_controller.h"
#include "core/time/time_stamp.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "events/event_countdown.h"
#include "events/restaurants/event_restaurant_week.h"

namespace pan {

REGISTER_COMPONENT(EventRestaurantButton, Component);

void EventRestaurantButton::Update() {
  const EventRestaurantWeek week = EventRestaurantWeek::Of(eventResId, TimeStamp::UtcNow());
  const bool isShown = week.IsOpen() && EventDataController::instance->GetRestaurantById(eventResId);
  entryBtn->SetActive(isShown);
  if (!isShown) return;
  std::string left = EventCountdown(week.SecondsLeft(), EventCountdownStyle::Compact);
  // `shown` keeps the last text, so the label is set only when the countdown reads differently.
  if (left != shown) countdown->SetText(shown = std::move(left));
}

}  // namespace pan
