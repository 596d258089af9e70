/*
 * Parses a subcommand, runs it and reports the outcome as JSON on standard output and as the exit
 * code. Options write straight into the members of CommandLine, and the chosen subcommand leaves
 * its work in `run`. The main function calls that work only after parsing has succeeded and the
 * log has been redirected, so errors logged during the work count against the result.
 */
#include <CLI/CLI.hpp>

#include <atomic>
#include <iostream>

#include "core/content/level_id.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/data/localization.h"
#include "engine/render/window.h"
#include "lab/bench.h"
#include "lab/bot/stages.h"
#include "lab/commands.h"
#include "lab/content.h"
#include "lab/gallery.h"
#include "lab/players/campaign.h"
#include "lab/players/monkey.h"

namespace pan::lab {
namespace {

/// The subcommands and their options. Parsing leaves in `run` the one that was asked for.
class CommandLine : public CLI::App {
 public:
  CommandLine() : CLI::App("Runs PanMelody headless, for its developers", "panmelody-lab") {
    // Exactly one subcommand must be given, so `run` is filled whenever parsing succeeds. It also
    // lets subcommands share members such as `game` and `only` without overwriting each other's
    // options.
    require_subcommand(1);

    CLI::App& drive =
        Add("drive", "Play commands from standard input", [&] { return Drive(game, std::cin, std::cout); });
    AddLooks(drive);
    drive.add_option("--data", game.data, "The folder for the saved game");
    drive.add_option("--settings", game.settings, "The settings file");
    drive.add_option("--remote", game.remote, "A JSON object that stands for remote configuration");
    drive.add_option("--seed", game.seed, "The seed of all randomness");
    drive.add_option("--clock", game.clock, "The wall time at launch")->capture_default_str();
    drive.add_option("--device", game.device, "The device's id, which a server may expect");
    drive.add_flag("--offline", game.offline, "Begin unreachable, until `online on`");

    AddOnly(Add("content", "Check every shipped asset", [&] { return CheckContent(only); }));

    CLI::App& gallery = Add("gallery", "Draw every scene and panel", [&] { return DrawGallery(folder, game, only); });
    gallery.add_option("DIR", folder, "Where the pictures go")->required();
    AddLooks(gallery);
    AddOnly(gallery);

    CLI::App& stages = Add("stages", "Have the bot play every stage", [&] { return PlayStages(proof); });
    stages.add_option("--restaurant", proof.restaurant, "Just this one");
    stages.add_option("--seeds", proof.seeds, "How many seeds to play each stage on")->check(CLI::Range(1, 100));
    stages.add_option("--taps", proof.style.tapsPerSecond, "The bot's taps a second; 0 never taps")
        ->check(CLI::Range(0.0, 3.0));
    // The exclamation mark makes the second spelling store false in the same member.
    stages.add_flag("--upgrades,!--no-upgrades", proof.upgrades, "Whether the bot buys upgrades");
    stages.add_flag("--hardest", proof.hardestOnly, "Just the third stages of each restaurant's second half");

    CLI::App& campaign =
        Add("campaign", "Play a fresh install through", [&] { return PlayCampaign(until, game.seed); });
    // The upper bound is copied from `until` while it still holds its default, the last
    // restaurant. Members are initialised before the constructor's body runs, although this one is
    // declared further down.
    campaign.add_option("--until", until, "The last restaurant to complete")->check(CLI::Range(1, until));
    campaign.add_option("--seed", game.seed, "The seed of all randomness");

    CLI::App& monkey = Add("monkey", "Abuse the game with random input", [&] { return RunMonkey(abuse); });
    monkey.add_option("--seed", abuse.seed, "The first seed");
    monkey.add_option("--seeds", abuse.seeds, "How many seeds to run")->check(CLI::Range(1, 1000));
    monkey.add_option("--taps", abuse.taps, "The inputs for each seed")->check(CLI::Range(1, 1000000));

    AddOnly(Add("bench", "Measure the performance figures", [&] { return RunBench(only); }));
  }

  std::function<Value()> run;

 private:
  // The callback merely stores the work, since running it here would start a game in the middle of
  // parsing. The returned reference stays valid because the parent app owns its subcommands.
  CLI::App& Add(std::string name, std::string help, std::function<Value()> work) {
    return *add_subcommand(std::move(name), std::move(help))->callback([this, work] { run = work; });
  }

  void AddOnly(CLI::App& command) { command.add_option("--only", only, "Just those whose names contain this"); }

  void AddLooks(CLI::App& command) {
    // Refused here, once, rather than by every game that the command would start.
    const auto setLanguage = [this](const std::string& name) {
      // An unknown name is answered with the full list of known ones, and `game.language` changes
      // only once the name has been found.
      if (!FindLanguage(name)) {
        std::string names;
        for (const Language& language : kLanguages)
          names += fmt::format("{}{}", names.empty() ? "" : ", ", language.name);
        throw CLI::ValidationError("--language", fmt::format("there is no \"{}\"; say one of {}", name, names));
      }
      game.language = name;
    };
    command.add_option_function<std::string>("--language", setLanguage, "A language's name, such as English");
    const auto setSize = [this](const std::string& text) {
      constexpr int kLargestSide = 8192;
      // "1280x720" splits into two sides. A text without an x has a single part, which is both
      // front and back, so the count must be checked as well as the numbers. A side that is no
      // number becomes 0 and fails the minimum of 1.
      const std::vector<std::string> sides = Split(text, 'x');
      const int width = ParseNumber<int>(sides.front()).value_or(0);
      const int height = ParseNumber<int>(sides.back()).value_or(0);
      if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw CLI::ValidationError("--size", "expected a size like 1280x720");
      }
      // What a player's window can be, and no smaller.
      if (const PixelSize smallest = Window::kSmallestSize; width < smallest.width || height < smallest.height) {
        throw CLI::ValidationError("--size", fmt::format("a window is at least {}x{}, so {} is no size it takes",
                                                         smallest.width, smallest.height, text));
      }
      game.size = {width, height};
    };
    command.add_option_function<std::string>("--size", setSize, "The screen's size in pixels, WxH");
  }

  DriverOptions game;
  StagesOptions proof;
  MonkeyOptions abuse;
  // Serves as both the default and the limit of --until: a table of 18 entries would give 17.
  int until = static_cast<int>(countLevelChap.size()) - 1;
  std::filesystem::path folder;
  std::string only;
};

}  // namespace
}  // namespace pan::lab

int main(int argc, char** argv) {
  using namespace pan;
  lab::CommandLine commandLine;
  // On a parsing error or a request for help this macro returns from main with CLI11's exit code,
  // so no JSON summary is printed.
  CLI11_PARSE(commandLine, argc, argv);

  // Being static, the counter can be used by the log handler without a capture and lives as long
  // as the handler may be called. It is atomic so that lines logged from several threads are all
  // counted.
  static std::atomic<int> loggedErrors = 0;
  Log::Redirect([](Log::Level level, std::string_view line) {
    // The comparison adds 1 for an error and 0 for anything else. Info lines are then dropped, and
    // the others are still printed.
    loggedErrors += level == Log::Level::Error;
    if (level != Log::Level::Info) Log::Print(level, line);
  });

  // Begins as a failure, which stands if the work ends before it returns a summary of its own.
  Value summary = Value::Map({{"ok", false}});
  Guarded([&] { summary = commandLine.run(); });
  // Logged errors overrule the command's own verdict: a summary with "ok" true and 2 logged errors
  // is printed with "ok" false and "loggedErrors" 2, and the exit code is 1.
  if (loggedErrors > 0) {
    summary.Set("ok", false);
    summary.Set("loggedErrors", loggedErrors.load());
  }
  std::cout << WriteJson(summary) << std::endl;
  return summary["ok"].AsBool() ? 0 : 1;
}
