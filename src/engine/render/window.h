#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/events.h"
#include "engine/render/draw/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/window/event_translator.h"
#include "engine/render/window/x_desktop.h"

struct SDL_Window;

namespace pan {

class Presenter;

/// The game's resizable window. A frame is `Poll`, an update, then `Present`, which also keeps the pace. F11 and
/// Alt+Enter switch it between a window and the whole screen, as on any desktop; the game never sees those keys.
class Window {
 public:
  /// `Automatic` takes the graphics card when the machine has a real one; an emulated one is slower than our own code.
  enum class Drawing { Automatic, Processor, GraphicsCard };

  /// Half the reference canvas, the least at which the smallest words of every screen still read: 9 to 10 pixels
  /// high. A window taller than wide is laid out by its width, so the width alone keeps its words readable. On a
  /// smaller desktop, the least is the whole of what it can show.
  static constexpr PixelSize kSmallestSize{960, 540};

  struct Options {
    std::string title;
    /// In the desktop's points; reduced if the desktop is smaller.
    PixelSize size{1280, 720};
    Picture icon;
    Drawing drawing = Drawing::Automatic;
  };

  /// Throws, with a message fit for the player, when there is no display.
  explicit Window(const Options& options);
  ~Window();

  PixelSize Size() const { return size; }
  bool IsMinimised() const { return translator.IsMinimised(); }

  /// Whether it covers the whole screen of its display, without a frame.
  bool IsFullScreen() const;
  void SetFullScreen(bool fullScreen);

  /// What has happened since the last call. While minimised it waits a little for something to happen.
  std::vector<InputEvent> Poll();

  /// Shows a frame, unless it is on show already or the window is minimised, and sleeps until the next is due.
  /// Returns whether it showed anything new. An `unhurried` frame, such as the next pose of slow motion on a screen
  /// at rest, has the time until the next beat to be drawn, and is drawn on one thread, which costs the processor less.
  bool Present(DrawList list, bool unhurried = false);
  /// Whether the window may have lost what it showed, so that the next frame must be presented whole.
  bool IsLost() const { return lost; }
  /// Sleeps until the next frame is due, for a frame that is not drawn.
  void AwaitNextFrame();
  /// Sleeps for `seconds`, or until the player or the desktop has something for the window.
  void AwaitInput(double seconds);

 private:
  struct Desktop {
    Desktop();
    ~Desktop();
  };

  void SetIcon(const Picture& icon);
  /// Whether the event is one of the keys that switch to the whole screen and back, which it then carries out.
  bool SwitchesScreen(const SDL_Event& event);
  /// Without a window manager, the window takes the whole screen itself, or gives it back.
  void CoverByHand(bool cover);
  bool Measure();

  Desktop desktop;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::optional<XDesktop> x;
  std::unique_ptr<Presenter> presenter;
  EventTranslator translator;
  PixelSize size;
  DrawList shown;
  /// Whether the window may have lost what it showed.
  bool lost = true;
  /// Whether the size that SDL gives may not be the one that the window has.
  bool checksSize = true;
  std::chrono::steady_clock::time_point sizeAskedAt;
  /// Whether it covers the screen by its own doing, and where it stood before.
  bool coversByHand = false;
  std::array<int, 4> windowed{};
  bool hasSaidLost = false;
  std::chrono::steady_clock::time_point frameDue;
};

}  // namespace pan
