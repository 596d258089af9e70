/// The language of `panmelody-lab drive`: one command a line, one JSON answer each.
#pragma once

#include <iosfwd>

#include "engine/base/strings.h"
#include "engine/data/value.h"
#include "lab/catalogue.h"
#include "lab/driver.h"

namespace pan::lab {

/// The words after a command's name. Asking for one that is missing or malformed throws.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

  size_t Count() const { return words.size(); }
  const std::string& Word(size_t index) const;
  double Number(size_t index) const;
  int Int(size_t index) const { return static_cast<int>(Number(index)); }

 private:
  std::vector<std::string> words;
};

struct Command {
  void (*run)(Driver& driver, const Arguments& arguments, Value& answer);
};

/// `DRIVER_COMMAND("wait") { driver.Wait(arguments.Number(0)); }`; the body may add to `answer`.
#define DRIVER_COMMAND(name)                                                              \
  LAB_ENTRY(::pan::lab::Command, name, void, [[maybe_unused]] ::pan::lab::Driver& driver, \
            [[maybe_unused]] const ::pan::lab::Arguments& arguments, [[maybe_unused]] ::pan::Value& answer)

/// `{"ok":true, ...}`, or `{"ok":false, "error":"..."}`.
Value Execute(Driver& driver, std::string_view line);

/// Plays commands until `quit` or the end of input, and returns the summary.
Value Drive(const DriverOptions& options, std::istream& input, std::ostream& output);

}  // namespace pan::lab
