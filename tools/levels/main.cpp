/*
 * Generates the chosen restaurants in parallel workers and prints one JSON summary for each that
 * succeeds.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "engine/data/json.h"
#include "lab/bot/trial.h"
#include "lab/workers.h"
#include "levels/generator.h"

int main(int argc, char** argv) {
  using namespace pan;
  levels::GeneratorOptions options;
  // Filled before parsing, so that naming no restaurant leaves them all chosen.
  std::vector<int> chapters = lab::AllChapters();
  CLI::App commandLine("Generates restaurants and levels from tools/levels/designs", "panmelody-levels");
  commandLine.add_option("RESTAURANT", chapters, "Their numbers; all by default");
  commandLine.add_option("--root", options.root, "The project's folder")->capture_default_str();
  commandLine.add_flag("--draft", options.draft, "Guess the goals, which takes no time");
  CLI11_PARSE(commandLine, argc, argv);

  bool ok = true;
  const auto generate = [&](size_t job) { return levels::Generate(chapters[job], options); };
  for (const Value& summary : lab::InWorkers(chapters.size(), generate)) {
    // One failure makes the exit code 1, but the other restaurants' summaries are still printed.
    ok &= !summary.IsNull();
    if (!summary.IsNull()) std::cout << WriteJson(summary) << '\n';
  }
  return ok ? 0 : 1;
}
