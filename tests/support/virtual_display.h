#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "support/temp_folder.h"

namespace pan {

/// A program that runs beside the test and never outlives it.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> command);
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess() { Stop(); }

  /// Asks it to end, and returns its wait status, which is 0 after a clean exit.
  int Stop();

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

 private:
  int width;
  int height;
  TempFolder folder;
  std::optional<ChildProcess> server;
  std::optional<std::string> previousDisplay;
};

}  // namespace pan
