#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace pan {

struct PlatformOptions {
  /// Without one every setting is empty.
  std::filesystem::path settingsFile;
  /// A JSON object of strings that stands for the remote configuration.
  std::filesystem::path remoteFile;
  /// For the lab and the tests: `Script` steers ads, purchases and reachability, `Journal` remembers every call, and
  /// nothing is handed to another application.
  bool scripted = false;
  /// For a scripted run: the device's id, instead of a made-up one, so that a server can expect it.
  std::string deviceId;
  /// For a scripted run: unreachable from the start, so that no request leaves before the script says so.
  bool offline = false;
};

/// Owns every outside service. Make it after the `Application`, and destroy it once the scenes have gone.
class Platform {
 public:
  /// Throws when the settings file cannot be used, naming the file and the line.
  explicit Platform(const PlatformOptions& options = {});
  ~Platform();

  /// Delivers the services' answers. Call it once a frame.
  void Update();

 private:
  struct Services;
  std::unique_ptr<Services> services;
};

}  // namespace pan
