/*
 * Launches the game in a window from command-line options. The data folder is settled first,
 * because both the crash report and the game use it, and failures end as one line on stderr with
 * exit code 1.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <random>

#include "app/game.h"
#include "engine/data/crash_report.h"
#include "engine/data/data_folder.h"
#include "engine/render/window.h"
#include "engine/window_loop.h"

namespace pan {
namespace {

void Play(const GameOptions& options) {
  // Made before the game and so destroyed after it, which keeps the window alive while the scenes
  // are taken down.
  Window window({.title = "PanMelody", .icon = Picture("kit/app-icon")});
  Game game(options);
  RunInWindow(game.application, window);
}

}  // namespace
}  // namespace pan

int main(int argc, char** argv) {
  // A fresh seed for each launch; no option here overrides it.
  pan::GameOptions options{.application = {.seed = std::random_device()(), .sound = true}};
  CLI::App commandLine("PanMelody, a time-management cooking game", "panmelody");
  commandLine.add_option("--data", options.application.dataFolder, "The folder for the saved game");
  commandLine.add_option("--settings", options.platform.settingsFile, "Addresses, ids and keys of outside services");
  commandLine.add_option("--remote", options.platform.remoteFile, "A JSON object that stands for remote configuration");
  CLI11_PARSE(commandLine, argc, argv);

  try {
    if (options.application.dataFolder.empty()) options.application.dataFolder = pan::DataFolder::DefaultPath();
    // Installed before Play, so that the game's construction is covered as well as its loop.
    pan::CrashReport::Install(options.application.dataFolder, PAN_VERSION);
    pan::Play(options);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "PanMelody cannot run: %s\n", error.what());
    return 1;
  }
}
