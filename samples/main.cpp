/*
 * Runs the SDK samples in a window. The command line must name a settings file; the engine and the
 * platform are then built, the samples started and the window loop entered. An exception on the
 * way becomes one line on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>

#include <cstdio>

#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/data/data_folder.h"
#include "engine/render/window.h"
#include "engine/window_loop.h"
#include "platform/platform.h"
#include "samples/samples.h"

namespace pan::samples {
namespace {

void Run(const PlatformOptions& options) {
  // Much of what the samples show is in the log.
  Log::Redirect([](Log::Level, std::string_view line) { fmt::print(stderr, "{}\n", line); });

  Window window({.title = "SDK samples"});
  // Here `+=` adds no separator, so a default of `x/game` becomes its sibling `x/game-sdk-sample`.
  Application application({.dataFolder = DataFolder::DefaultPath() += "-sdk-sample", .sound = true});
  Platform platform(options);
  application.frameBegan.Connect([&] { platform.Update(); });
  StartSamples();
  RunInWindow(application, window);
  // Quits while the platform still exists: as the later local, it would be destroyed before the
  // application.
  application.Quit();
}

}  // namespace
}  // namespace pan::samples

int main(int argc, char** argv) {
  pan::PlatformOptions options;
  CLI::App commandLine("Sample scenes for the game-services SDK", "panmelody-sdk-sample");
  commandLine.add_option("--settings", options.settingsFile, "The app id and the backend's addresses")->required();
  CLI11_PARSE(commandLine, argc, argv);

  try {
    pan::samples::Run(options);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "The samples cannot run: %s\n", error.what());
    return 1;
  }
}
