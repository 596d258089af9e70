/*
 * Gives each matching check a newly launched driver and gathers the problems into one answer.
 */
#include "lab/content.h"

namespace pan::lab {

Value CheckContent(std::string_view only) {
  Value found = Value::List();
  for (const auto& [name, check] : Catalogue<ContentCheck>::All()) {
    if (name.find(only) == name.npos) continue;
    Problems problems;
    // A standard exception, even from the launch, becomes one more problem, and the next check
    // still runs.
    try {
      Driver driver;
      check.run(driver, problems);
    } catch (const std::exception& error) {
      problems.Add("{}", error.what());
    }
    for (const std::string& line : problems.lines) found.Push(fmt::format("{}: {}", name, line));
  }
  return Value::Map({{"ok", found.Size() == 0}, {"problems", found}});
}

}  // namespace pan::lab
