#pragma once

#include <atomic>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"
#include "support/temp_folder.h"

struct _XDisplay;

namespace pan {

/// A program that runs beside the test and never outlives it.
class ChildProcess {
 public:
  /// With `errors`, its standard error goes to that file.
  explicit ChildProcess(std::vector<std::string> command, const std::filesystem::path& errors = {});
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess() { Stop(); }

  /// Asks it to end, or sends it another signal, and returns its wait status, which is 0 after a clean exit.
  int Stop(int signal = SIGTERM);
  /// Its wait status once it has ended by itself.
  std::optional<int> Ended();

 private:
  int id = 0;
};

/// An X server without a monitor, which is the `DISPLAY` while it lives.
class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height);
  ~VirtualDisplay();

  /// Moves the pointer or presses keys: `Do("mousemove 10 20 click 1")`.
  void Do(std::string_view xdotoolCommand) const;
  /// What the screen shows.
  Bitmap Grab() const;
  /// Destroys the windows of that title, as a window manager that goes away may take its windows along.
  void DestroyWindow(std::string_view title) const;

 private:
  int width;
  int height;
  TempFolder folder;
  std::optional<ChildProcess> server;
  std::optional<std::string> previousDisplay;
};

/// As much of a window manager as a game's full screen needs, on the `DISPLAY` of its making: it places windows where
/// they ask to be, no smaller than their least size, gives the whole screen to one that asks for it, and its old place
/// back when it leaves. It runs on a thread of its own while it lives.
class WindowManager {
 public:
  WindowManager();
  WindowManager(const WindowManager&) = delete;
  ~WindowManager();

 private:
  void Run();

  _XDisplay* display;
  std::atomic<bool> stopping = false;
  std::thread thread;
};

}  // namespace pan
