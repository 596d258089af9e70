/*
 * Hands each line to one replaceable sink while holding a mutex, so lines from different threads
 * never reach it at the same time.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>

namespace pan {
namespace {

// Recursive, so that a sink can itself log or call Redirect without deadlock.
std::recursive_mutex sinkMutex;

Log::Sink& CurrentSink() {
  static Log::Sink sink = [](Log::Level level, std::string_view line) {
    if (level != Log::Level::Info) Log::Print(level, line);
  };
  return sink;
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
  const std::scoped_lock lock(sinkMutex);
  CurrentSink()(level, line);
}

Log::Sink Log::Redirect(Sink sink) {
  const std::scoped_lock lock(sinkMutex);
  return std::exchange(CurrentSink(), std::move(sink));
}

void Log::Print(Level level, std::string_view line) {
  // Indexed by the value of Level, so the order must match that enumeration.
  constexpr const char* kLabels[] = {"info", "note", "warning", "error"};
  const char* label = kLabels[static_cast<int>(level)];
  std::fputs(fmt::format("{}: {}\n", label, line).c_str(), stderr);
}

}  // namespace pan
