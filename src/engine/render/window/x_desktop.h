#pragma once

#include <optional>

#include "engine/render/draw/draw_list.h"

struct SDL_Window;
struct _XDisplay;

namespace pan {

/// What the window asks of an X desktop itself, where SDL's own view of it can be wrong: whether a window manager
/// runs, the size that the window really has, and the desktop's errors, which must not end the game. On any other
/// desktop it knows nothing and answers nothing.
class XDesktop {
 public:
  /// From then on, an error that the X server reports is logged, and the game goes on; left to itself, Xlib would end
  /// the game at the first, such as one about a window that a departing window manager took along.
  explicit XDesktop(SDL_Window* window);
  XDesktop(const XDesktop&) = delete;
  /// Takes in the errors that are still on their way, while they are still only logged.
  ~XDesktop();
  /// Has X errors logged from now on, on every connection, the one that SDL opens next included.
  static void KeepErrorsQuiet();

  /// Whether some program manages the windows. Without one, nobody carries out a request for the whole screen, and
  /// SDL takes it as done all the same.
  bool HasWindowManager() const;
  /// The size that the window has on the screen, in pixels.
  std::optional<PixelSize> Size() const;
  /// Whether the window has been destroyed under the game, which then has nothing left to show.
  static bool HasLostWindow();

 private:
  _XDisplay* display = nullptr;
  unsigned long window = 0;
};

}  // namespace pan
