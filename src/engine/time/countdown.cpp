#include "engine/time/countdown.h"

#include <algorithm>

namespace pan {

void Countdown::Start(double seconds) {
  const Ticks overrun = endFrame == Time::Frame() ? std::min<Ticks>(left, 0) : 0;
  length = Time::ToTicks(seconds);
  left = length + overrun;
  startFrame = Time::Frame();
  endFrame = -1;
}

bool Countdown::Run() {
  if (startFrame == Time::Frame()) return false;
  // A turn of no length lasts until the next frame, and leaves the next turn nothing to take over.
  if (left <= 0) return true;
  left -= Time::TicksDelta();
  if (left <= 0) endFrame = Time::Frame();
  return left <= 0;
}

float Countdown::Share() const {
  if (length <= 0) return 1;
  return std::clamp(1 - static_cast<float>(static_cast<double>(left) / static_cast<double>(length)), 0.f, 1.f);
}

}  // namespace pan
