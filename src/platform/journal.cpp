/*
 * Turns noted calls into maps and sends them to a file, to memory, to both or to neither, as the
 * constructor was told. `Take` empties the memory.
 */
#include "platform/journal.h"

#include <fcntl.h>

#include <cstring>

#include "engine/base/log.h"
#include "engine/data/json.h"

namespace pan {
namespace {

// A long scripted run that never asks for its calls must not grow without end.
constexpr size_t kMaxRemembered = 2000;

}  // namespace

Journal::Journal(const std::filesystem::path& file, bool remember) : remember(remember) {
  if (file.empty()) return;
  const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor >= 0) lines.reset(fdopen(descriptor, "a"));
  // The journal goes on without a file if opening fails.
  if (!lines) Log::Warning("cannot write the journal {}: {}", file.string(), std::strerror(errno));
}

void Journal::Note(std::string_view service, std::string_view call, const Value& details) {
  if (!lines && !remember) return;
  Value entry = Value::Map({{"service", service}, {"call", call}});
  if (details.IsMap()) {
    for (const auto& [key, value] : details.Members()) entry.Set(key, value);
  }
  if (lines) {
    std::fputs((WriteJson(entry) + '\n').c_str(), lines.get());
    // Flushed line by line, so the notes so far outlast a crash of the game.
    std::fflush(lines.get());
  }
  if (!remember) return;
  // At 2000 the oldest 1000 go in one step, so the shifting is not repeated at every call.
  if (calls.size() == kMaxRemembered) calls.erase(calls.begin(), calls.begin() + kMaxRemembered / 2);
  calls.push_back(std::move(entry));
}

std::vector<Value> Journal::Take() { return std::exchange(calls, {}); }

}  // namespace pan
