/// What happens to the application from outside, as plain values. The window makes them from the desktop's events and
/// the lab's driver makes them from its script.
#pragma once

#include <string>
#include <variant>

#include "engine/base/fields.h"
#include "engine/base/geometry.h"

namespace pan {

/// A finger, or the mouse's primary button. The mouse also moves while it is up.
struct PointerEvent {
  enum class Phase { Down, Move, Up };
  static constexpr int kMouse = 0;

  Phase phase = Phase::Down;
  /// In the window's pixels, from its top left corner, y down.
  Vec2 pixel;
  /// The same from Down to Up, and different for fingers that are down together.
  int finger = kMouse;
};

struct WheelEvent {
  Vec2 pixel;
  /// In notches; positive is to the right, and away from the player.
  Vec2 turn;
};

/// The keys that the game tells apart. The letters are shortcuts for testers.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Tab, B, C, P, T };
ENUM_NAMES(Key, Back, Enter, Backspace, Delete, Left, Right, Home, End, Tab, B, C, P, T);

/// A held key goes down repeatedly.
struct KeyEvent {
  Key key = Key::Back;
  bool down = true;
};

/// Typed or pasted text, in UTF-8.
struct TextEvent {
  std::string text;
};

/// The window was minimised, or came back.
struct PauseEvent {
  bool paused = true;
};

struct ResizeEvent {
  int width = 0;
  int height = 0;
};

struct QuitEvent {};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, PauseEvent, ResizeEvent, QuitEvent>;

}  // namespace pan
