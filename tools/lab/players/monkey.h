#pragma once

#include <cstdint>

#include "engine/data/value.h"

namespace pan::lab {

struct MonkeyOptions {
  /// Also picks the save to start from: a new, a middle or a late one, in turn.
  uint64_t seed = 1;
  /// How many seeds to run, counting up.
  int seeds = 1;
  /// For each seed.
  int taps = 1000;
};

/// `panmelody-lab monkey`: random taps, back keys, pauses, clock jumps and restarts. It fails on a logged error, a
/// negative balance, or a screen that no input leaves.
Value RunMonkey(const MonkeyOptions& options);

}  // namespace pan::lab
