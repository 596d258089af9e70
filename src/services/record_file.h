/// A record kept in the data folder as JSON inside a one-string file.
#pragma once

#include <optional>

#include "engine/base/log.h"
#include "engine/data/data_folder.h"
#include "engine/data/record.h"
#include "engine/data/string_file.h"

namespace pan {

/// Nothing when the file is missing or damaged. A damaged one is logged and set aside.
template <class T>
std::optional<T> LoadRecordFile(std::string_view name) {
  const FileContents file = DataFolder::Get().Read(name);
  if (file.IsMissing()) return std::nullopt;
  try {
    if (file.IsUnreadable()) throw Error("{}", file.problem);
    return FromJson<T>(DecodeStringFile(file.bytes));
  } catch (const Error& error) {
    DataFolder::Get().SetAside(name, fmt::format("cannot be used ({}), so it starts over", error.what()));
    return std::nullopt;
  }
}

/// A failure is logged, and never reaches the caller.
template <class T>
void SaveRecordFile(std::string_view name, const T& record) {
  DataFolder::Get().Write(name, EncodeStringFile(ToJson(record)));
}

}  // namespace pan
