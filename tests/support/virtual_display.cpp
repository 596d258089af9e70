/*
 * Gives tests a screen, input and window handling without a monitor: Xvfb runs as a child process,
 * and the process-wide `DISPLAY` variable leads clients to it. xdotool, `DestroyWindow` and
 * `WindowManager` find the server through that variable, so the `VirtualDisplay` has to be made
 * before them and outlive them. `Grab` goes round X and reads the server's screen file. The window
 * manager's connection belongs to its own thread from the end of its constructor until the join in
 * its destructor.
 */
#include "support/virtual_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>

namespace pan {

ChildProcess::ChildProcess(std::vector<std::string> command, const std::filesystem::path& errors) {
  // These pointers lead into `command`, which is taken by value so that its words are writable and
  // live until the exec. The list is built before the fork, which leaves the child little to do
  // between fork and exec.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  id = fork();
  if (id < 0) throw Error("cannot start {}", command.front());
  if (id > 0) return;
  // The kernel kills the child when the thread that forked it ends, even if no destructor runs.
  // The setting survives the exec.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (!errors.empty()) {
    const int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0 || dup2(file, STDERR_FILENO) < 0) _exit(EXIT_FAILURE);
  }
  execvp(arguments.front(), arguments.data());
  // A failed exec does not throw in the parent: it shows as a wait status of 256, which is exit
  // code 1. `_exit` keeps the child from running the exit handlers it inherited from the test.
  _exit(EXIT_FAILURE);
}

int ChildProcess::Stop(int signal) {
  int status = 0;
  if (id == 0) return status;
  // To its main thread, whose stack a crash report then shows.
  syscall(SYS_tgkill, id, id, signal);
  // Waits without a time limit. Clearing `id` makes a later `Stop`, such as the destructor's,
  // return 0 at once. A child that SIGTERM killed yields 15, the signal's number.
  waitpid(std::exchange(id, 0), &status, 0);
  return status;
}

std::optional<int> ChildProcess::Ended() {
  int status = 0;
  // WNOHANG yields 0 while the child runs. The call that finds it ended also reaps it, so the
  // status is handed out once; after that this returns nothing and `Stop` returns 0.
  if (id == 0 || waitpid(id, &status, WNOHANG) != id) return std::nullopt;
  id = 0;
  return status;
}

VirtualDisplay::VirtualDisplay(int width, int height) : width(width), height(height) {
  // The server picks a free number and writes it to the pipe once it is ready.
  int ends[2];
  if (pipe(ends) != 0) throw Error("cannot make a pipe");
  server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-nolisten", "tcp", "-noreset",
                                          "-nocursor", "-fbdir", folder.path, "-screen", "0",
                                          fmt::format("{}x{}x24", width, height)});
  // With the parent's copy of the write end closed, a server that dies early ends the read below
  // instead of leaving it blocked. "99\n" makes ":99"; an early end leaves ":".
  close(ends[1]);
  std::string display = ":";
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
  close(ends[0]);
  if (display == ":") throw Error("Xvfb did not start");
  // Copied before `setenv`, which may invalidate what `getenv` returned. An unset variable stays
  // an empty optional, so that the destructor unsets it rather than leaving it blank.
  if (const char* before = getenv("DISPLAY")) previousDisplay = before;
  setenv("DISPLAY", display.c_str(), true);
}

VirtualDisplay::~VirtualDisplay() {
  if (previousDisplay) {
    setenv("DISPLAY", previousDisplay->c_str(), true);
  } else {
    unsetenv("DISPLAY");
  }
}

void VirtualDisplay::Do(std::string_view xdotoolCommand) const {
  // The words pass through the shell, so its quoting rules apply. The call returns once xdotool
  // has ended.
  const std::string command = fmt::format("xdotool {}", xdotoolCommand);
  if (std::system(command.c_str()) != 0) throw Error("{} failed", command);
}

Bitmap VirtualDisplay::Grab() const {
  // The server keeps its screen in a file that ends with the pixels.
  Bitmap screen(width, height);
  // Counting back from the end makes the length of the file's header irrelevant: 800x600 at four
  // bytes a pixel is the last 1,920,000 bytes. A missing or too short file fails the same check.
  const auto size = static_cast<std::streamsize>(screen.ByteCount());
  std::ifstream file(folder.path / "Xvfb_screen0", std::ios::binary);
  if (!file.seekg(-size, std::ios::end).read(reinterpret_cast<char*>(screen.Row(0)), size)) throw Error("no screen");
  // At depth 24 the top byte carries no colour, so it is set to opaque: 0x00336699 becomes
  // 0xff336699.
  for (uint32_t* pixel = screen.Row(0); pixel != screen.Row(height); ++pixel) *pixel |= 0xff000000;
  return screen;
}

void VirtualDisplay::DestroyWindow(std::string_view title) const {
  ::Display* display = XOpenDisplay(nullptr);
  if (!display) throw Error("cannot reach the display");
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  // Looks at the root's direct children only, which is where top-level windows stay, as
  // `WindowManager` does not reparent them.
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  for (unsigned i = 0; i < count; ++i) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) && name) {
      if (name == title) XDestroyWindow(display, children[i]);
      XFree(name);
    }
  }
  if (children) XFree(children);
  XCloseDisplay(display);
}

WindowManager::WindowManager() : display(XOpenDisplay(nullptr)) {
  if (!display) throw Error("cannot reach the display");
  // A window that goes away while it is being moved is no concern of a test.
  XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
  // From here on the server sends other clients' map and configure requests to this connection
  // instead of carrying them out. The sync makes that hold before the constructor returns.
  XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask | SubstructureNotifyMask);
  XSync(display, False);
  thread = std::thread([this] { Run(); });
}

WindowManager::~WindowManager() {
  stopping = true;
  // The thread uses `display` until it ends, so the join comes before the close.
  thread.join();
  XCloseDisplay(display);
}

void WindowManager::Run() {
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  enum Action : long { kRemove, kAdd, kToggle };
  // Where each window on the whole screen stood before.
  std::map<::Window, XWindowAttributes> places;

  const auto setFullScreen = [&](::Window window, bool full) {
    // An entry in `places` is what marks a window as full screen. Without this check a repeated
    // request would overwrite the saved place with the size of the screen.
    if (full == places.contains(window)) return;
    if (full) {
      XGetWindowAttributes(display, window, &places[window]);
      const ::Screen* screen = DefaultScreenOfDisplay(display);
      XMoveResizeWindow(display, window, 0, 0, WidthOfScreen(screen), HeightOfScreen(screen));
    } else {
      const XWindowAttributes was = places.extract(window).mapped();
      XMoveResizeWindow(display, window, was.x, was.y, was.width, was.height);
    }
    // Tells the window its new state: a list of one atom, or an empty one.
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&fullScreen), full ? 1 : 0);
  };
  // A window may ask before it is shown.
  const auto asks = [&](::Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* atoms = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, window, state, 0, 32, False, XA_ATOM, &type, &format, &count, &after, &atoms) ==
            Success &&
        atoms) {
      const auto* list = reinterpret_cast<const Atom*>(atoms);
      found = std::find(list, list + count, fullScreen) != list + count;
      XFree(atoms);
    }
    return found;
  };

  while (!stopping) {
    // Polls, since a blocking `XNextEvent` would not notice `stopping`.
    if (!XPending(display)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapRequest) {
      XMapWindow(display, event.xmaprequest.window);
      if (asks(event.xmaprequest.window)) setFullScreen(event.xmaprequest.window, true);
    } else if (event.type == ConfigureRequest) {
      const XConfigureRequestEvent& request = event.xconfigurerequest;
      // As any window manager does, it keeps a window from growing smaller than its least size.
      XSizeHints hints{};
      long supplied = 0;
      const bool hasLeast = XGetWMNormalHints(display, request.window, &hints, &supplied) && (hints.flags & PMinSize);
      XWindowChanges changes{.x = request.x,
                             .y = request.y,
                             .width = request.width,
                             .height = request.height,
                             .border_width = request.border_width,
                             .sibling = request.above,
                             .stack_mode = request.detail};
      if (hasLeast) {
        // A least size of 320x240 turns a request for 200x300 into 320x300. `value_mask` still
        // decides which fields count, so a mere move does not resize.
        changes.width = std::max(changes.width, hints.min_width);
        changes.height = std::max(changes.height, hints.min_height);
      }
      XConfigureWindow(display, request.window, request.value_mask, &changes);
    } else if (event.type == ClientMessage && event.xclient.message_type == state) {
      const long* data = event.xclient.data.l;
      // One message may change two states, and full screen may be either of them.
      if (static_cast<Atom>(data[1]) != fullScreen && static_cast<Atom>(data[2]) != fullScreen) continue;
      const ::Window window = event.xclient.window;
      setFullScreen(window, data[0] == kAdd || (data[0] == kToggle && !places.contains(window)));
    } else if (event.type == DestroyNotify) {
      // The server may give the id to a new window, which would then pass for one in full screen.
      places.erase(event.xdestroywindow.window);
    }
    XFlush(display);
  }
}

}  // namespace pan
