/// The language of `panmelody-lab drive`: one command a line, one JSON answer each.
#pragma once

#include <iosfwd>

#include "engine/base/error.h"
#include "engine/base/fields.h"
#include "engine/base/strings.h"
#include "engine/data/value.h"
#include "lab/catalogue.h"
#include "lab/driver.h"

namespace pan::lab {

/// The words after a command's name. Asking for one that is missing or malformed throws.
class Arguments {
 public:
  /// The words of `line`, and where in it each begins.
  Arguments(std::string line, std::vector<std::string> words, std::vector<size_t> starts)
      : line(std::move(line)), words(std::move(words)), starts(std::move(starts)) {}

  size_t Count() const { return words.size(); }
  const std::string& Word(size_t index) const;
  /// That word and those after it, joined by single blanks, for a value such as `[201, 202]` left unquoted.
  std::string WordsFrom(size_t index) const;
  /// The line from that word on as it was written, quotes and blanks kept, for a value such as `{"a": "b c"}`.
  std::string RestFrom(size_t index) const;
  double Number(size_t index) const;
  int Int(size_t index) const { return static_cast<int>(Number(index)); }
  /// One of an enumeration's names, in any case.
  template <NamedEnum Enum>
  Enum Named(size_t index) const {
    if (const auto value = ParseEnum<Enum>(Word(index))) return *value;
    throw Error("\"{}\" is not one of {}", Word(index), ListEnum(Enum{}).names);
  }

 private:
  std::string line;
  std::vector<std::string> words;
  std::vector<size_t> starts;
};

struct Command {
  void (*run)(Driver& driver, const Arguments& arguments, Value& answer);
};

/// `DRIVER_COMMAND("wait") { driver.Wait(arguments.Number(0)); }`; the body may add to `answer`.
#define DRIVER_COMMAND(name)                                                              \
  LAB_ENTRY(::pan::lab::Command, name, void, [[maybe_unused]] ::pan::lab::Driver& driver, \
            [[maybe_unused]] const ::pan::lab::Arguments& arguments, [[maybe_unused]] ::pan::Value& answer)

/// A part of `look`'s answer, by the name under which it appears. It leaves `part` null when it has nothing to show.
struct LookPart {
  void (*add)(const Driver& driver, Value& part);
};

/// `LOOK_PART("customers") { part = ...; }`: a feature shows more of itself in `look`.
#define LOOK_PART(name) \
  LAB_ENTRY(::pan::lab::LookPart, name, void, [[maybe_unused]] const ::pan::lab::Driver& driver, ::pan::Value& part)

/// A place in the world, as `[x, y]` in the pixels of a shot.
Value InPixels(Vec2 world);
/// Seconds to the hundredth, which is finer than a frame.
double Rounded(double seconds);

/// `{"ok":true, ...}`, or `{"ok":false, "error":"..."}`.
Value Execute(Driver& driver, std::string_view line);

/// Plays commands until `quit` or the end of input, and returns the summary.
Value Drive(const DriverOptions& options, std::istream& input, std::ostream& output);

}  // namespace pan::lab
