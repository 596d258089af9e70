#include "engine/render/window.h"

#include <SDL.h>

#include <thread>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/render/bitmap.h"
#include "engine/render/owned.h"
#include "engine/render/window/presenter.h"

namespace pan {
namespace {

constexpr std::chrono::microseconds kFramePeriod{16'666};
constexpr int kMinimisedWaitMs = 100;
constexpr int kIconSide = 128;
constexpr std::chrono::seconds kSizeQuestionPeriod{1};

bool HasGraphicsCard() {
  std::error_code problem;
  for (const auto& device : std::filesystem::directory_iterator("/dev/dri", problem)) {
    if (device.path().filename().string().starts_with("renderD")) return true;
  }
  return std::filesystem::exists("/dev/nvidia0", problem);
}

SDL_Window* Open(const Window::Options& options) {
  Vec2 size{options.size.width, options.size.height};
  if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0)
    size *= std::min({1.f, room.w / size.x, room.h / size.y});
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::lround(size.x),
                       std::lround(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw Error("cannot open a window: {}", SDL_GetError());
  return window;
}

}  // namespace

Window::Desktop::Desktop() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Whether the screen may sleep is the game's to say (`ScreenSleep`), not a side effect of opening a window.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Naming the desktops keeps SDL from falling back to a window that nobody can see.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
  // SDL keeps the handler that it finds, and gives it back as it closes its connections.
  XDesktop::KeepErrorsQuiet();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw Error("there is no display to open a window on; start the game from a graphical desktop ({})",
                SDL_GetError());
  }
}

Window::Desktop::~Desktop() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const Options& options) : window(Open(options), SDL_DestroyWindow) {
  x.emplace(window.get());
  if (options.drawing == Drawing::GraphicsCard || (options.drawing == Drawing::Automatic && HasGraphicsCard())) {
    presenter = Presenter::OnGraphicsCard(window.get());
  }
  if (!presenter && options.drawing == Drawing::GraphicsCard) throw Error("no accelerated drawing: {}", SDL_GetError());
  if (!presenter) presenter = Presenter::OnProcessor(window.get());
  PixelSize smallest = kSmallestSize;
  if (SDL_Rect room; SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window.get()), 0), &room) == 0) {
    smallest = {std::min(smallest.width, room.w), std::min(smallest.height, room.h)};
  }
  SDL_SetWindowMinimumSize(window.get(), smallest.width, smallest.height);
  if (options.icon) SetIcon(options.icon);
  Measure();
}

Window::~Window() {
  // The errors that destroying it may bring are taken in while they are still only logged.
  window.reset();
  x.reset();
}

std::vector<InputEvent> Window::Poll() {
  if (IsMinimised()) SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
  SDL_PumpEvents();
  std::vector<InputEvent> events;
  if (Measure()) events.push_back(ResizeEvent{size.width, size.height});
  // Nothing is left to show, so the game ends as when its window is closed.
  if (XDesktop::HasLostWindow() && !std::exchange(hasSaidLost, true)) {
    Log::Warning("the desktop has destroyed the window");
    events.emplace_back(std::in_place_type<QuitEvent>);
  }
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // The window may have lost what it showed, or changed its size.
    if (event.type == SDL_WINDOWEVENT) lost = checksSize = true;
    if (SwitchesScreen(event)) continue;
    if (auto translated = translator.Translate(event)) events.push_back(std::move(*translated));
  }
  return events;
}

bool Window::Present(DrawList list, bool unhurried) {
  if (IsMinimised()) return false;
  const bool changed = lost || list != shown;
  if (changed) presenter->Present(list, std::exchange(lost, false), unhurried);
  shown = std::move(list);
  AwaitNextFrame();
  return changed;
}

bool Window::IsFullScreen() const {
  return coversByHand || (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullScreen(bool fullScreen) {
  if (fullScreen == IsFullScreen()) return;
  lost = checksSize = true;
  if (coversByHand || (fullScreen && !x->HasWindowManager())) return CoverByHand(fullScreen);
  // At the desktop's own resolution, so that nothing else on the screen changes.
  if (SDL_SetWindowFullscreen(window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning("cannot {} the whole screen: {}", fullScreen ? "take" : "leave", SDL_GetError());
  }
  lost = true;
}

// Nobody stands between the window and the screen, so it may place itself.
void Window::CoverByHand(bool cover) {
  auto& [left, top, width, height] = windowed;
  if (cover) {
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window.get()), 0), &screen) != 0) {
      return Log::Warning("cannot take the whole screen: {}", SDL_GetError());
    }
    SDL_GetWindowPosition(window.get(), &left, &top);
    SDL_GetWindowSize(window.get(), &width, &height);
    SDL_SetWindowPosition(window.get(), screen.x, screen.y);
    SDL_SetWindowSize(window.get(), screen.w, screen.h);
  } else {
    SDL_SetWindowSize(window.get(), width, height);
    SDL_SetWindowPosition(window.get(), left, top);
  }
  coversByHand = cover;
}

bool Window::SwitchesScreen(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  const bool isEnter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
  if (key != SDLK_F11 && !(isEnter && (event.key.keysym.mod & KMOD_ALT))) return false;
  // A key that is held down repeats; it switches once.
  if (event.type == SDL_KEYDOWN && !event.key.repeat) SetFullScreen(!IsFullScreen());
  return true;
}

void Window::SetIcon(const Picture& icon) {
  Bitmap bitmap(kIconSide, kIconSide);
  icon.Source()->Paint(bitmap);
  // The desktop wants colour that is not premultiplied.
  for (int y = 0; y < kIconSide; ++y) {
    for (int x = 0; x < kIconSide; ++x) {
      uint32_t& pixel = bitmap.Row(y)[x];
      pixel = (pixel & 0xff000000) | (ToPixel(bitmap.At(x, y).WithAlpha(1)) & 0xffffff);
    }
  }
  const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      bitmap.Row(0), kIconSide, kIconSide, 32, kIconSide * sizeof(uint32_t), SDL_PIXELFORMAT_ARGB8888));
  SDL_SetWindowIcon(window.get(), surface.get());
}

/// Returns whether the size has changed.
bool Window::Measure() {
  PixelSize points;
  SDL_GetWindowSize(window.get(), &points.width, &points.height);
  PixelSize pixels = presenter->Size();
  if (pixels.width <= 0 || pixels.height <= 0) return false;
  // SDL takes a request for the whole screen as carried out before the desktop has done it, and whether or not it
  // ever does; the picture is laid out for the window that the desktop gives. An X window's points are its pixels.
  // Asked once in a while all the same, which also finds out a window that the desktop has destroyed.
  const auto now = std::chrono::steady_clock::now();
  if (now - sizeAskedAt > kSizeQuestionPeriod) checksSize = true;
  if (const std::optional<PixelSize> real = checksSize ? x->Size() : std::nullopt) {
    sizeAskedAt = now;
    checksSize = *real != pixels;
    pixels = points = {std::min(pixels.width, real->width), std::min(pixels.height, real->height)};
  }
  translator.SetWindowSize({points.width, points.height}, {pixels.width, pixels.height});
  return std::exchange(size, pixels) != pixels;
}

void Window::AwaitInput(double seconds) {
  const int milliseconds = static_cast<int>(std::ceil(seconds * 1e3));
  if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
  frameDue = std::chrono::steady_clock::now();
}

/// Where the display's own beat has used up the frame's time, this adds nothing to it.
void Window::AwaitNextFrame() {
  frameDue = std::max(frameDue + kFramePeriod, std::chrono::steady_clock::now());
  std::this_thread::sleep_until(frameDue);
}

}  // namespace pan
