#pragma once

#include "engine/base/fields.h"

namespace pan {

/// How the game leans after a run of wins or losses: it shifts cooking times, patience and the value of dishes.
enum class PlayerTier { Easier = -1, Normal = 0, Harder = 1 };
ENUM_NAMES(PlayerTier, Easier, Normal, Harder);

/// A value for each tier: `ByTier<float>{.easier = 20, .normal = 15, .harder = 10}[tier]`.
template <class T>
struct ByTier {
  T easier{};
  T normal{};
  T harder{};

  constexpr const T& operator[](PlayerTier tier) const {
    return tier == PlayerTier::Easier ? easier : tier == PlayerTier::Harder ? harder : normal;
  }
};

}  // namespace pan
