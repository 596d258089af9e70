#pragma once

#include <string_view>
#include <vector>

#include "core/remote/content_source.h"
#include "engine/base/log.h"

namespace pan {

/// The list under `key` in an event's content. When `isUsable` refuses it, the result is empty, which turns the event
/// off.
template <class Entry, class Check>
std::vector<Entry> ReadRewardTable(const ContentSource& source, std::string_view key, Check isUsable) {
  std::vector<Entry> table;
  source.Read([&](std::string_view text) {
    std::vector<Entry> parsed;
    FromValue(ParseJson(text)[key], parsed);
    table = std::move(parsed);
  });
  if (isUsable(table)) return table;
  Log::Warning("{} is incomplete, so its event stays off", source.key);
  return {};
}

/// Whether the thresholds rise from above zero, so that no step of a progress bar is empty.
template <class Entry>
bool RisesStrictly(const std::vector<Entry>& table, int Entry::*threshold) {
  int previous = 0;
  for (const Entry& entry : table) {
    if (entry.*threshold <= previous) return false;
    previous = entry.*threshold;
  }
  return true;
}

/// Null when there is no such entry.
template <class Entry>
const Entry* EntryAt(const std::vector<Entry>& table, int index) {
  return index >= 0 && index < std::ssize(table) ? &table[index] : nullptr;
}

}  // namespace pan
