#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace pan {

/// Things that come and go during a level and wait here, hidden, in between. The one that has waited longest is used
/// first.
template <class T>
class KeyedPool {
 public:
  /// When none of that key is left, first calls `make` for `batch` more, so that the pool seldom grows in mid-play.
  template <class Make>
  T& Take(int key, int batch, Make make) {
    if (Find(key) == spare.end()) {
      for (int i = 0; i < batch; ++i) Put(key, make());
    }
    const auto found = Find(key);
    T& taken = *found->second;
    spare.erase(found);
    return taken;
  }

  /// Putting back what is already here changes nothing.
  void Put(int key, T& thing) {
    const Entry entry{key, thing};
    if (std::ranges::find(spare, entry) == spare.end()) spare.push_back(entry);
  }

 private:
  using Entry = std::pair<int, Ref<T>>;

  auto Find(int key) {
    return std::ranges::find_if(spare, [key](const Entry& entry) { return entry.first == key && entry.second; });
  }

  std::vector<Entry> spare;
};

}  // namespace pan
