/*
 * Turns lines of text into commands for a running game and answers each with one line of JSON.
 * Drive reads the lines, Execute splits one and looks its first word up in the catalogue of
 * commands, and the command gets the other words as Arguments. What a command or its Arguments
 * throw becomes an answer whose "ok" is false, and the session goes on. Most commands act on the
 * driver; a few set the state of the script or of the data folder instead, which later commands
 * then meet.
 */
#include "lab/commands.h"

#include <cctype>
#include <iomanip>
#include <sstream>

#include "engine/data/data_folder.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/scene/screen.h"
#include "engine/time/time.h"
#include "platform/journal.h"
#include "platform/scripted/script.h"

namespace pan::lab {
namespace {

// A bound on the magnitude, so it holds for negative numbers too.
constexpr double kLargestNumber = 1e9;

/// Commands give places in the pixels of a `shot`.
Vec2 PlaceAt(const Arguments& arguments, size_t index) {
  return Screen::ToWorld({arguments.Number(index), arguments.Number(index + 1)});
}

// Gives each rectangle as x, y, width and height in whole pixels, the same measure that PlaceAt
// reads, so a place inside it can be given to a tap. The text is left out when there is none.
Value Describe(const std::vector<Sight>& sights) {
  Value list = Value::List();
  for (const Sight& sight : sights) {
    const Rect pixels = Screen::ToPixels().Bounds(sight.rect);
    Value& item = list.Push(Value::Map({{"path", sight.path}}));
    if (!sight.text.empty()) item.Set("text", sight.text);
    item.Set("rect", Value::List({std::lround(pixels.min.x), std::lround(pixels.min.y), std::lround(pixels.Size().x),
                                  std::lround(pixels.Size().y)}));
  }
  return list;
}

/// The words of a line, a word in double quotes being one word without them, and where in the line each begins.
std::pair<std::vector<std::string>, std::vector<size_t>> QuotedWords(std::string_view line) {
  std::istringstream stream{std::string(line)};
  std::vector<std::string> words;
  std::vector<size_t> starts;
  // Blanks are skipped before the position is taken, so a start points at the word itself, or at
  // its opening quote. The line tap "Play now" gives the words tap and Play now, with starts 0 and
  // 4.
  for (std::string word; stream >> std::ws && stream.peek() != EOF;) {
    starts.push_back(static_cast<size_t>(stream.tellg()));
    if (!(stream >> std::quoted(word))) break;
    words.push_back(word);
  }
  // A word that could not be read has already left its start behind; cutting it off keeps both
  // lists the same length.
  starts.resize(words.size());
  return {words, starts};
}

}  // namespace

DRIVER_COMMAND("wait") { driver.Wait(arguments.Number(0)); }
DRIVER_COMMAND("until") {
  driver.Until(arguments.Word(0), arguments.Count() > 1 ? arguments.Number(1) : Driver::kPatience);
}
DRIVER_COMMAND("look") {
  answer.Set("scene", driver.SceneName());
  answer.Set("timeScale", Time::Scale());
  Value& panels = answer.Set("panels", Value::List());
  for (const std::string& name : driver.Panels()) panels.Push(name);
  answer.Set("labels", Describe(driver.Labels()));
  answer.Set("targets", Describe(driver.Targets()));
  // Each registered part adds its own piece to the answer, and a part that left its value null is
  // not mentioned.
  for (const auto& [name, look] : Catalogue<LookPart>::All()) {
    Value part;
    look.add(driver, part);
    if (!part.IsNull()) answer.Set(name, std::move(part));
  }
}
// One word is the name of a target and two are a place, so a name with a blank in it must be
// quoted.
DRIVER_COMMAND("tap") { arguments.Count() > 1 ? driver.TapAt(PlaceAt(arguments, 0)) : driver.Tap(arguments.Word(0)); }
DRIVER_COMMAND("drag") { driver.Drag(PlaceAt(arguments, 0), PlaceAt(arguments, 2)); }
DRIVER_COMMAND("back") { driver.Back(); }
DRIVER_COMMAND("key") { driver.Press(arguments.Named<Key>(0)); }
DRIVER_COMMAND("type") { driver.Type(arguments.Word(0)); }
DRIVER_COMMAND("shot") { driver.Shot(arguments.Word(0)); }
DRIVER_COMMAND("start") { driver.Start(); }
DRIVER_COMMAND("skip") { driver.Skip(arguments.Number(0)); }
DRIVER_COMMAND("background") { driver.Background(); }
DRIVER_COMMAND("foreground") { driver.Foreground(); }
DRIVER_COMMAND("online") {
  if (arguments.Word(0) != "on" && arguments.Word(0) != "off") throw Error("say on or off");
  Script::Get().online = arguments.Word(0) == "on";
}
// From now on the data folder's writes are refused as by a full disk or a read-only one, of every file or only the one
// named ("data.dat"), or taken again. The game notices at its next try, and tries again at its own pace.
DRIVER_COMMAND("disk") {
  const std::string& state = arguments.Word(0);
  // An unknown word also ends as 0 here, which is why the next line still has to ask for "ok".
  const int error = state == "full" ? ENOSPC : state == "readonly" ? EROFS : 0;
  if (error == 0 && state != "ok") throw Error("say full, readonly or ok");
  DataFolder::Get().Refuse(arguments.Count() > 1 ? arguments.Word(1) : "", error);
  answer.Set("refusing", DataFolder::Get().Refusing());
}
DRIVER_COMMAND("ad") { Script::Get().ad = arguments.Named<AdOutcome>(0); }
DRIVER_COMMAND("store") { Script::Get().store = arguments.Named<StoreOutcome>(0); }
DRIVER_COMMAND("calls") { answer.Set("calls", Value::List(Journal::Get().Take())); }

Value InPixels(Vec2 world) {
  const Vec2 pixel = Screen::ToPixels().Apply(world);
  return Value::List({std::lround(pixel.x), std::lround(pixel.y)});
}

// Keeps two decimals: 1.236 becomes 123.6, then 124, then 1.24.
double Rounded(double seconds) {
  constexpr double kHundredths = 100;
  return std::round(seconds * kHundredths) / kHundredths;
}

// Says how many words are lacking: with one word given, index 2 asks for 2 more. The reference
// lasts only as long as these arguments.
const std::string& Arguments::Word(size_t index) const {
  if (index >= words.size()) throw Error("the command needs at least {} more word(s)", index + 1 - words.size());
  return words[index];
}

std::string Arguments::RestFrom(size_t index) const {
  // Called only for its error when there is no such word, which keeps the lookup in starts within
  // bounds.
  Word(index);
  // Cuts from the line as it was typed, so quotes and repeated blanks inside it stay; WordsFrom
  // drops the quotes and joins with single blanks.
  std::string_view rest = std::string_view(line).substr(starts[index]);
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.remove_suffix(1);
  return std::string(rest);
}

std::string Arguments::WordsFrom(size_t index) const {
  std::string joined = Word(index);
  for (size_t next = index + 1; next < words.size(); ++next) joined += " " + words[next];
  return joined;
}

double Arguments::Number(size_t index) const {
  const auto number = ParseNumber<double>(Word(index));
  if (!number || std::abs(*number) > kLargestNumber) throw Error("\"{}\" is not a usable number", Word(index));
  return *number;
}

Value Execute(Driver& driver, std::string_view line) {
  try {
    auto [words, starts] = QuotedWords(line);
    // A line without words is looked up as an empty name.
    const auto command = Catalogue<Command>::All().find(words.empty() ? "" : words.front());
    if (command == Catalogue<Command>::All().end()) throw Error("unknown command: {}", line);
    // The command's own word leaves both lists, so index 0 is its first argument. The starts still
    // count from the beginning of the whole line, which is therefore passed on uncut: for "type
    // hello" the one left is 5.
    words.erase(words.begin());
    starts.erase(starts.begin());
    // The command adds to this answer. If it throws, what it had added is dropped and the catch
    // below builds a new one.
    Value answer = Value::Map({{"ok", true}});
    command->second.run(driver, Arguments(std::string(line), std::move(words), std::move(starts)), answer);
    return answer;
  } catch (const std::exception& error) {
    return Value::Map({{"ok", false}, {"error", error.what()}});
  }
}

namespace {

/// A remote configuration is an object of strings, as a server's is, and one value of another kind makes the game's
/// fetch fail with every value unread. The lab says so before it starts, naming the key.
void CheckRemoteFile(const std::filesystem::path& file) {
  // An empty path means that no file was given, which is no error.
  if (file.empty()) return;
  const FileContents contents = ReadFile(file);
  if (!contents) throw Error("--remote: cannot read {}", file.string());
  const std::optional<Value> values = TryParseJson(contents.bytes);
  if (!values || !values->IsMap()) throw Error("--remote: {} is not a JSON object", file.string());
  for (const Value::Member& member : values->Members()) {
    if (!member.value.IsString()) {
      // Written as JSON twice, so that the message shows the value as it should stand in the file:
      // 5 is shown as "5", with its quotes.
      throw Error("--remote: the value of \"{}\" must be text, such as {}", member.key,
                  WriteJson(Value(WriteJson(member.value))));
    }
  }
}

}  // namespace

Value Drive(const DriverOptions& options, std::istream& input, std::ostream& output) {
  try {
    CheckRemoteFile(options.remote);
  } catch (const Error& error) {
    return Value::Map({{"ok", false}, {"error", error.what()}});
  }
  // Created only after the file has passed, so a bad file ends the call with one answer and no
  // driver.
  Driver driver(options);
  int failures = 0;
  for (std::string line; std::getline(input, line);) {
    if (Trim(line).empty()) continue;
    // Handled here and not as a command, because it has to end the loop; it is still answered
    // first.
    const bool quits = Trim(line) == "quit";
    const Value answer = quits ? Value::Map({{"ok", true}}) : Execute(driver, line);
    // The flush lets a program that waits for this answer see it before it sends the next line.
    output << WriteJson(answer) << std::endl;
    // Adds 1 for a failed command and 0 for any other. The end of the input closes the session
    // just as "quit" does.
    failures += !answer["ok"].AsBool();
    if (quits) break;
  }
  return Value::Map({{"ok", failures == 0}, {"failures", failures}});
}

}  // namespace pan::lab
