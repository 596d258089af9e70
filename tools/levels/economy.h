#pragma once

#include "core/content/restaurant_data.h"
#include "levels/design.h"

namespace pan::levels {

/// The restaurant's content. Its upgrades come in a recommended order, at rising prices that add up to most of
/// what the levels are expected to pay; `pay` has an entry for each level.
RestaurantData MakeRestaurant(const RestaurantDesign& design, const std::vector<int>& pay);

}  // namespace pan::levels
