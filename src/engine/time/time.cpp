/*
 * Moves the game and real clocks on in whole ticks and keeps the list of objects that hold game
 * time still. `Advance` changes both clocks and the frame number together, and the beat functions
 * derive their answers from the tick counts alone, so they keep no state of their own.
 */
#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

namespace pan {
namespace {

constexpr double kMicrosecondsPerSecond = 1e6;
constexpr Ticks kTicksPerMicrosecond = Time::kTicksPerSecond / 1'000'000;
/// Longer than any wait; it keeps the count far from overflowing.
constexpr double kLongestSeconds = 1e9;

}  // namespace

Ticks Time::ToTicks(double seconds) {
  const double bounded = std::clamp(seconds, -kLongestSeconds, kLongestSeconds);
  // Rounding comes before the multiplication: 0.2f is slightly over 0.2, but becomes 200,000
  // microseconds and so exactly 1,800,000 ticks.
  return std::llround(bounded * kMicrosecondsPerSecond) * kTicksPerMicrosecond;
}

void Time::Hold(Object& holder) {
  // Drops an earlier hold by the same object, so one `LetGo` is enough, and sweeps out holders
  // that are gone.
  LetGo(holder);
  Get().holders.emplace_back(holder);
}

void Time::LetGo(Object& holder) {
  std::erase_if(Get().holders, [&](const Ref<Object>& held) { return !held || held.Get() == &holder; });
}

bool Time::IsHeld(const Object* other) {
  return std::ranges::any_of(Get().holders, [&](const Ref<Object>& held) { return held && held.Get() != other; });
}

void Time::Advance(double realSeconds) {
  // A frame's own length is not rounded to the microsecond: a sixtieth of a second is a whole number of ticks.
  const Ticks step = std::llround(std::clamp(realSeconds, 0.0, kMaxStep) * kTicksPerSecond);
  const double gameScale = Scale();
  for (const Clock clock : {Clock::Game, Clock::Real}) {
    const Ticks elapsed = clock == Clock::Game ? std::llround(static_cast<double>(step) * gameScale) : step;
    now[static_cast<int>(clock)] += elapsed;
    delta[static_cast<int>(clock)] = elapsed;
    deltaSeconds[static_cast<int>(clock)] = static_cast<float>(ToSeconds(elapsed));
  }
  ++frame;
}

bool Time::OnBeat(float perSecond, Clock clock) {
  if (!Get().paced || !(perSecond > 0)) return true;
  const Ticks beat = std::max<Ticks>(std::llround(kTicksPerSecond / perSecond), 1);
  const Ticks now = TicksNow(clock);
  // A beat falls where the quotient changes. At 30 a second a beat is 300,000 ticks: going from
  // 150,000 to 300,000 is one, going on to 450,000 is not. A clock that stands still has none.
  return now / beat != (now - TicksDelta(clock)) / beat;
}

double Time::UntilBeat(float perSecond, Clock clock) {
  if (!(perSecond > 0)) return 0;
  const Ticks beat = std::max<Ticks>(std::llround(kTicksPerSecond / perSecond), 1);
  const Ticks now = TicksNow(clock);
  // Exactly on a beat this gives a whole beat, never 0.
  return ToSeconds(beat - now % beat);
}

}  // namespace pan
