/*
 * Does the untyped part of reading records: it checks integers and adds to an error the place
 * where it arose. Nested reads each put their own part in front, so the message becomes a path
 * such as `sizes: [2]: 300 is out of range`.
 */
#include "engine/data/record.h"

namespace pan::record_detail {

void ReadPart(const Value& value, std::string_view name, void* target, ReadFunction read) {
  try {
    read(value, target);
  } catch (const Error& error) {
    throw Error("{}: {}", name, error.what());
  }
}

void ReadItem(const Value& list, size_t index, void* target, ReadFunction read) {
  try {
    read(list.At(index), target);
  } catch (const Error& error) {
    throw Error("[{}]: {}", index, error.what());
  }
}

// Both bounds are allowed. `AsInt64` has already cut off a fraction, so 2.7 reads as 2.
int64_t ReadInteger(const Value& value, int64_t min, int64_t max) {
  const int64_t number = value.AsInt64();
  if (number < min || number > max) throw Error("{} is out of range", number);
  return number;
}

int64_t ReadIntegerKey(std::string_view key) {
  const std::optional<int64_t> number = ParseNumber<int64_t>(key);
  if (!number) throw Error("the key \"{}\" is not an integer", key);
  return *number;
}

}  // namespace pan::record_detail
