#pragma once

#include "engine/data/json.h"
#include "platform/journal.h"

namespace pan {

/// One member of each call to that service since the last question, for the calls that have it.
inline std::vector<std::string> Calls(std::string_view service, std::string_view member = "call") {
  std::vector<std::string> found;
  for (const Value& call : Journal::Get().Take()) {
    if (call["service"] != Value(service) || !call.Has(member)) continue;
    found.push_back(call[member].IsString() ? call[member].AsString() : WriteJson(call[member]));
  }
  return found;
}

}  // namespace pan
