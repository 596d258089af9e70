#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/service.h"
#include "engine/data/value.h"

namespace pan {

/// The record of the calls made to outside services, each a map such as
/// `{"service": "analytics", "call": "LogEvent", "name": "level_start", "parameters": {...}}`.
class Journal : public Service<Journal> {
 public:
  /// With a `file`, each call is appended to it as one line of JSON. With `remember`, it is also kept for `Take`.
  Journal(const std::filesystem::path& file, bool remember);

  /// `details` is a map, or null.
  void Note(std::string_view service, std::string_view call, const Value& details = {});

  /// The calls since the last time, oldest first.
  std::vector<Value> Take();

 private:
  std::unique_ptr<FILE, int (*)(FILE*)> lines{nullptr, &std::fclose};
  bool remember;
  std::vector<Value> calls;
};

}  // namespace pan
