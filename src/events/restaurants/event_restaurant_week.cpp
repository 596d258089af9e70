/*
 * Turns a restaurant's stored stamp into the age of its week, and the highest level played into
 * the contents of a key box. The age decides both whether the restaurant is open and how long it
 * has left. The reward and its preview are separate tables over the same levels, so a change to
 * one needs the same change in the other.
 */
#include "events/restaurants/event_restaurant_week.h"

#include <algorithm>

#include "core/content/item_ids.h"
#include "core/content/level_id.h"
#include "core/prefs.h"
#include "core/time/time_stamp.h"

namespace pan {
namespace {

/// The box of the second and third segments holds one or two of each.
constexpr std::array kBoxItems{ItemId::kAntiOvercook,   ItemId::kDoubleGold, ItemId::kInstantCook,
                               ItemId::kExtraCustomers, ItemId::kExtraTime,  ItemId::kSecondChance,
                               ItemId::kPudding};

constexpr int kFirstBoxLevel = 5;
constexpr int kSecondBoxLevel = 10;
constexpr int kThirdBoxLevel = 15;
constexpr int kLevelsPerBox = 5;

// Item ids and amounts are parallel lists, so both take their length from `kBoxItems`.
RewardOffer BoxOf(int rubies, int minutes, int eachItem) {
  RewardOffer offer{.rubyAmount = rubies, .unlimitEnergyTime = minutes};
  offer.itemIds.assign(kBoxItems.begin(), kBoxItems.end());
  offer.itemAmounts.assign(kBoxItems.size(), eachItem);
  return offer;
}

}  // namespace

const FloatPref* EventRestaurantWeek::StampOf(int eventResId) {
  if (eventResId == kFirstEventChapter) return &prefs::EVENT_TIME_STAMP;
  if (eventResId == kFirstEventChapter + 1) return &prefs::EVENT_TIME_STAMP_2;
  return nullptr;
}

EventRestaurantWeek EventRestaurantWeek::Of(int eventResId, double now) {
  const FloatPref* stamp = StampOf(eventResId);
  // The default age equals the full opening time, so a restaurant without a stamp reads as closed
  // with 0 seconds left.
  if (!stamp) return {};
  // A stamp not yet stored falls back to `now`, which makes the week look just begun.
  return {.age = TimeStamp::Since(stamp->GetOr(TimeStamp::ToStored(now)), now)};
}

// An age of 200000 s leaves 59200 of 259200. A future stamp, whose age is negative, is capped at
// the full three days.
double EventRestaurantWeek::SecondsLeft() const { return std::clamp(kOpenSeconds - age, 0.0, kOpenSeconds); }

std::optional<RewardOffer> EventBoxReward(int highest) {
  // Matches the exact last level of a segment; 7, for instance, pays nothing.
  switch (highest) {
    case kFirstBoxLevel:
      return RewardOffer{.unlimitEnergyTime = 60, .itemIds = {ItemId::kSecondChance}, .itemAmounts = {3}};
    case kSecondBoxLevel: return BoxOf(50, 120, 1);
    case kThirdBoxLevel: return BoxOf(50, 120, 2);
    default: return std::nullopt;
  }
}

std::optional<EventBoxPreview> EventBoxPreviewFor(int highest) {
  // Rounds down to the last box passed: 7 / 5 * 5 = 5 shows the second box. Its 7 items are the
  // seven kinds once each, and the third box's 14 are the same kinds twice.
  switch (highest / kLevelsPerBox * kLevelsPerBox) {
    case 0: return EventBoxPreview{.unlimitedEnergyMinutes = 60, .itemAmount = 3};
    case kFirstBoxLevel: return EventBoxPreview{.rubyAmount = 50, .unlimitedEnergyMinutes = 120, .itemAmount = 7};
    case kSecondBoxLevel: return EventBoxPreview{.rubyAmount = 50, .unlimitedEnergyMinutes = 120, .itemAmount = 14};
    default: return std::nullopt;
  }
}

// Codes of two restaurants stay apart while level ids run from 1 to 100: 51-100 gives 5100 and
// 52-1 gives 5101.
int CurrentLevelCode(int chapter, int levelId) { return levelId + chapter * 100 - 100; }

}  // namespace pan
