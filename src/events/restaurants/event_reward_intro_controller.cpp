/*
 * Clones a popup from its template, fills one card for each reward above zero, and leads on to the
 * restaurant's level list. The number of cards picks the group of slots, so the cards are gathered
 * before any slot is filled. The countdown text is set once, when the popup is filled. Play closes
 * the popup first and leaves the opening to the list itself.
 */
#include "events/restaurants/event_reward_intro_controller.h"

#include "core/time/time_stamp.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "events/event_countdown.h"
#include "events/restaurants/event_level_selector_controller.h"
#include "events/restaurants/event_restaurant_week.h"

namespace pan {
namespace {

// Equals the `closeDelay` given to `UIView` in the constructor; change the two together, or the
// list may open before the popup has closed.
constexpr double kCloseSeconds = 0.2;

struct Card {
  int amount;
  // A reference to one of the popup's own pictures, so a card must not outlive the popup. It also
  // keeps cards from being assigned, though a vector can still append them.
  const Picture& icon;
  bool isMinutes = false;
};

}  // namespace

REGISTER_COMPONENT(EventRewardIntroController, UIView);

Ref<EventRewardIntroController> EventRewardIntroController::Spawn(int goldAmount, int rubyAmount, int unlimitEnergyTime,
                                                                  int itemAmount, Node& canvasOverlay) const {
  const auto popup = Template(node).Instantiate<EventRewardIntroController>(canvasOverlay);
  popup->Init(goldAmount, rubyAmount, unlimitEnergyTime, itemAmount);
  return popup;
}

void EventRewardIntroController::Init(int gold, int ruby, int minutes, int items) {
  // All slots go dark first, since the groups for one, two and three cards use different ones.
  for (const auto& slot : rewardElements) slot->SetActive(false);
  std::vector<Card> cards;
  for (const Card card :
       {Card{gold, coinIcon}, Card{ruby, rubyIcon}, Card{minutes, energyIcon, true}, Card{items, itemIcon}}) {
    if (card.amount > 0) cards.push_back(card);
  }
  goldAmount = std::max(gold, 0);
  rubyAmount = std::max(ruby, 0);
  unlimitedEnergyTime = std::max(minutes, 0);
  itemAmount = std::max(items, 0);

  const std::vector<Ref<Node>> slots = GetRewardElements(std::ssize(cards));
  // Amounts of 0, 50, 120 and 7 make three cards, which fill slots 3 to 5 with "50", "120 mins"
  // and "7". The loop stops at the shorter list, so no cards means no slots lit.
  for (size_t i = 0; i < cards.size() && i < slots.size(); ++i) {
    Node& slot = *slots[i];
    slot.SetActive(true);
    slot.Child(0).Require<Image>().picture = cards[i].icon;
    const std::string amount = std::to_string(cards[i].amount);
    slot.At("Amount").Require<Label>().SetText(cards[i].isMinutes ? amount + " mins" : amount);
  }

  const EventRestaurantWeek week = EventRestaurantWeek::Of(eventId, TimeStamp::UtcNow());
  countDownText->SetText(
      Tr("event_res_closes_in", EventCountdown(week.SecondsLeft(), EventCountdownStyle::SpacedHours)));
}

std::vector<Ref<Node>> EventRewardIntroController::GetRewardElements(int totalCard) const {
  const auto slots = [&](std::initializer_list<size_t> indices) {
    std::vector<Ref<Node>> chosen;
    // `at` throws when the layout has too few slots; the row of three needs six in all.
    for (const size_t i : indices) chosen.push_back(rewardElements.at(i));
    return chosen;
  };
  if (totalCard == 1) return slots({0});
  if (totalCard == 2) return slots({1, 2});
  return slots({3, 4, 5});
}

void EventRewardIntroController::OnClickPlay() {
  // When `Close` reports false, no list is opened.
  if (!Close()) return;
  // The list waits, since the popup is gone by then.
  const int chapter = eventId;
  for (const auto& list : FindComponents<EventLevelSelectorController>(Search::All)) {
    if (list->eventResId != chapter) continue;
    // The delayed call captures the list and not `this`, because the popup may no longer exist
    // when it runs.
    list->After(
        kCloseSeconds, [list] { list->Init(list->eventResId); }, Clock::Real);
  }
}

}  // namespace pan
