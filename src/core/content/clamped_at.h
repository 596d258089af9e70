#pragma once

#include <algorithm>
#include <vector>

namespace pan {

/// The entry nearest to `index`, or zero when there is none: downloaded tables may be shorter than they should be.
template <class T>
T ClampedAt(const std::vector<T>& table, int index) {
  return table.empty() ? T{} : table[std::clamp(index, 0, static_cast<int>(table.size()) - 1)];
}

}  // namespace pan
