#pragma once

#include <string>

#include "engine/application.h"
#include "platform/platform.h"

namespace pan {

struct GameOptions {
  ApplicationOptions application;
  PlatformOptions platform;
  /// A language's name or code, which overrides the player's choice and the system's.
  std::string language;
};

/// One run of the whole game, from launch to exit, with or without a window.
class Game {
 public:
  /// Throws a message for the player when the data folder, the settings or the language cannot be used.
  explicit Game(const GameOptions& options);
  ~Game();

  Application application;

 private:
  Platform platform;
};

}  // namespace pan
