/*
 * Moves a list a step each frame towards one of two fixed resting places, fast at first and slower
 * as it nears, and gives up as soon as the player drags it.
 */
#include "menu/home/list_scrolling.h"

#include <cmath>

#include "engine/ui/scroll_view.h"

namespace pan {
namespace {

constexpr int kEntriesSeenFromTop = 7;
constexpr float kBottom = 168;
constexpr float kNearEnough = 20;
constexpr float kSlowest = 600;
constexpr float kSpeedPerDistance = 2;

}  // namespace

Routine ScrollToEntry(Ref<ScrollView> list, int index) {
  // Entries 0 to 6 go to the top, 7 and up to the bottom.
  const float target = index < kEntriesSeenFromTop ? 0 : kBottom;
  while (!list->IsDragging()) {
    const Vec2 position = list->ContentPosition();
    const float distance = std::abs(target - position.y);
    if (distance <= kNearEnough) break;
    const float step = std::max(kSpeedPerDistance * distance, kSlowest) * Time::Delta(Clock::Real);
    // Capped at the distance left, so a long frame cannot overshoot.
    list->SetContentPosition({position.x, position.y + std::copysign(std::min(step, distance), target - position.y)});
    co_await NextFrame();
  }
}

}  // namespace pan
