/*
 * Two shared generators, for play and for decoration, each drawing its numbers through Next.
 */
#include "engine/base/random.h"

#include "engine/base/per_run.h"

namespace pan {
namespace {

// Both start from seed 1 and return to it on ResetPerRunValues.
PerRun<Random> game;
PerRun<Random> visual;

}  // namespace

Random& Random::Game() { return *game; }
Random& Random::Visual() { return *visual; }

// SplitMix64.
uint64_t Random::Next() {
  uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

int Random::Int(int min, int max) {
  if (max <= min) return min;
  // Worked in 64 bits, as max - min can overflow an int.
  return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

float Random::Float(float min, float max) {
  constexpr int kBits = 24;
  // A float holds 24 bits exactly, so the fraction stays below 1.
  return Lerp(min, max, static_cast<float>(Next() >> (64 - kBits)) / (1 << kBits));
}

Vec2 Random::InUnitCircle() {
  for (;;) {
    // Points in the square's corners are redrawn, which keeps the spread even.
    if (const Vec2 point{Float(-1, 1), Float(-1, 1)}; point.Length() <= 1) return point;
  }
}

}  // namespace pan
