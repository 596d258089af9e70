#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/error.h"
#include "engine/base/geometry.h"

namespace pan {

/// A seeded source of random numbers that gives the same sequence on every machine.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : state(seed) {}

  /// The source of everything that affects play. The application seeds it.
  static Random& Game();
  /// The source of sparks and other decoration, kept apart so that drawing never changes a run.
  static Random& Visual();

  uint64_t Next();
  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Int(int min, int max);
  float Float(float min = 0, float max = 1);
  bool Chance(float probability) { return Float() < probability; }
  Vec2 InUnitCircle();

  template <class List>
  auto& Pick(List& list) {
    if (std::empty(list)) throw Error("nothing to pick from");
    return *std::next(std::begin(list), Int(0, static_cast<int>(std::size(list))));
  }

  template <class List>
  void Shuffle(List& list) {
    for (int left = static_cast<int>(std::size(list)); left > 1; --left) std::swap(list[left - 1], list[Int(0, left)]);
  }

 private:
  uint64_t state;
};

}  // namespace pan
