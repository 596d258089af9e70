#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/events.h"

union SDL_Event;

namespace pan {

/// Turns SDL's events into the engine's.
class EventTranslator {
 public:
  /// On a dense display a window has more `pixels` than `points`, which is what the desktop measures in.
  void SetWindowSize(Vec2 points, Vec2 pixels);

  /// Nothing for an event that the game has no use for.
  std::optional<InputEvent> Translate(const SDL_Event& event);

  bool IsMinimised() const { return minimised; }

 private:
  std::optional<InputEvent> Mouse(PointerEvent::Phase phase, Vec2 point) const;
  std::optional<InputEvent> Finger(PointerEvent::Phase phase, const SDL_Event& event);
  std::optional<InputEvent> WindowChange(int change);
  std::optional<InputEvent> SetMinimised(bool value);

  Vec2 pixels;
  Vec2 pixelsPerPoint{1, 1};
  /// The system's id of each finger that is down; its place in the list is its number.
  std::vector<std::optional<int64_t>> fingers;
  bool minimised = false;
};

}  // namespace pan
