#pragma once

#include <string>
#include <vector>

namespace pan {

class Node;
struct RestaurantData;

/// What would go wrong if the kitchen below `root` were played with that restaurant's records: ids that have none,
/// dishes that the cookbook lacks, and stations that nothing could ever start or tap. One message for each.
std::vector<std::string> CheckKitchen(const Node& root, const RestaurantData& restaurant);

}  // namespace pan
