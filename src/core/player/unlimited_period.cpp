/*
 * Keeps the timed unlimited modes of a save. `In` binds a period to two fields of the given
 * `GameData`, so the const methods write straight into the save, and a period must not outlive it.
 */
#include "core/player/unlimited_period.h"

#include "core/content/item_ids.h"
#include "core/saturating.h"
#include "core/save/game_data.h"
#include "core/time/time_stamp.h"

namespace pan {

std::optional<Unlimited> UnlimitedModeOf(int itemId) {
  if (itemId == ItemId::kAntiOvercook) return Unlimited::AntiOvercook;
  if (itemId == ItemId::kInstantCook) return Unlimited::InstantCook;
  if (itemId == ItemId::kAutoServe) return Unlimited::AutoServed;
  return std::nullopt;
}

UnlimitedPeriod UnlimitedPeriod::In(GameData& gameData, Unlimited kind) {
  switch (kind) {
    case Unlimited::AntiOvercook: return {gameData.unlimitedAntiOvercookTime, gameData.unlimitedAntiOvercookTimeStamp};
    case Unlimited::InstantCook: return {gameData.unlimitedInstantCookTime, gameData.unlimitedInstantCookTimeStamp};
    case Unlimited::AutoServed: return {gameData.unlimitedAutoServedTime, gameData.unlimitedAutoServedTimeStamp};
    default: return {gameData.unlimitedEnergyTime, gameData.unlimitedEnergyTimeStamp};
  }
}

int UnlimitedPeriod::Elapsed() const { return TimeStamp::SecondsSince(stamp); }

int UnlimitedPeriod::SecondsLeft() const { return seconds > 0 ? std::max(seconds - Elapsed(), 0) : 0; }

void UnlimitedPeriod::Add(int minutes) const {
  // A running period keeps its stamp: with 300 seconds set and 100 gone, 5 more minutes make 600,
  // of which 500 are left.
  if (!IsRunning()) {
    seconds = 0;
    stamp = TimeStamp::UtcNow();
  }
  seconds = SaturatingAdd(seconds, 1.0 * minutes * kSecondsPerMinute);
}

void UnlimitedPeriod::Settle() const {
  // Read once, so that `seconds` and `stamp` shift by the same amount: 300 seconds with 100 gone
  // become 200 from a stamp 100 later, and the end stays put.
  const int elapsed = Elapsed();
  SetSeconds(SaturatingAdd(seconds, -elapsed));
  // The stamp moves by whole seconds only, so that the fractions between two ticks are not given away.
  if (seconds > 0) stamp = std::min(stamp + elapsed, TimeStamp::UtcNow());
}

}  // namespace pan
