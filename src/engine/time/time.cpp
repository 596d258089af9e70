#include "engine/time/time.h"

#include <algorithm>

namespace pan {

void Time::Advance(double realSeconds) {
  const double step = std::clamp(realSeconds, 0.0, kMaxStep);
  for (const Clock clock : {Clock::Game, Clock::Real}) {
    const double elapsed = clock == Clock::Game ? step * scale : step;
    now[static_cast<int>(clock)] += elapsed;
    delta[static_cast<int>(clock)] = static_cast<float>(elapsed);
  }
  ++frame;
}

}  // namespace pan
