#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace pan {

/// Calls `work(i)`, which must not throw, for every i below `count`, on up to `threads` threads including this one.
template <class Work>
void ParallelFor(int count, int threads, const Work& work) {
  std::atomic<int> next = 0;
  const auto drain = [&] {
    for (int i = next++; i < count; i = next++) work(i);
  };
  static const int kCores = static_cast<int>(std::thread::hardware_concurrency());
  std::vector<std::jthread> others;
  for (int i = 1; i < std::min({threads, count, kCores}); ++i) others.emplace_back(drain);
  drain();
}

}  // namespace pan
