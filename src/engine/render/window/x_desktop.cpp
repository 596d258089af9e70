#include "engine/render/window/x_desktop.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/base/log.h"

// Last: Xlib defines words such as `None` and `Status` as macros.
#include <X11/Xlib.h>

namespace pan {
namespace {

/// The connection that asks, for a moment, for what only a window manager may hold, and whose refusal is expected.
Display* probing = nullptr;
bool wasRefused = false;
/// The game's window, and whether the server has said that it no longer exists.
::Window watched = 0;
bool isLost = false;

int OnError(Display* display, XErrorEvent* error) {
  if (display == probing) {
    wasRefused = true;
    return 0;
  }
  if (error->resourceid == watched && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
    isLost = true;
  }
  char text[256] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  Log::Warning("the desktop refused a request ({}, request {}.{}, resource {:#x}); the game goes on", text,
               error->request_code, error->minor_code, error->resourceid);
  return 0;
}

}  // namespace

XDesktop::XDesktop(SDL_Window* sdlWindow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(sdlWindow, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display = info.info.x11.display;
  window = info.info.x11.window;
  watched = window;
  KeepErrorsQuiet();
}

XDesktop::~XDesktop() {
  if (display) XSync(display, False);
}

void XDesktop::KeepErrorsQuiet() { XSetErrorHandler(OnError); }

bool XDesktop::HasWindowManager() const {
  if (!display) return true;
  // A window manager is the one client that redirects the root window's children, so asking to do the same is
  // refused while one runs. The question goes on a connection of its own, whose end gives back what it took.
  probing = XOpenDisplay(XDisplayString(display));
  if (!probing) return true;
  wasRefused = false;
  XSelectInput(probing, DefaultRootWindow(probing), SubstructureRedirectMask);
  XSync(probing, False);
  XCloseDisplay(std::exchange(probing, nullptr));
  return wasRefused;
}

std::optional<PixelSize> XDesktop::Size() const {
  XWindowAttributes attributes;
  if (!display || isLost || !XGetWindowAttributes(display, window, &attributes)) return std::nullopt;
  return PixelSize{attributes.width, attributes.height};
}

bool XDesktop::HasLostWindow() { return isLost; }

}  // namespace pan
