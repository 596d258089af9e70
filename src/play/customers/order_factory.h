#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "engine/base/random.h"

namespace pan {

/// A dish's type is the number of its ingredients.
constexpr int kDishTypes = 4;
/// As many as an order bubble can show.
constexpr int kMaxDishesPerOrder = 3;

/// The dishes that can be ordered, by type (index 0 holds the one-ingredient dishes), in the kitchen's order.
using Menu = std::array<std::vector<int>, kDishTypes>;

/// Turns the text of one wave into the customers' orders. The shares fix how many of each dish the wave holds, and a
/// random draw decides who gets which.
///
/// A wave such as "1_12_123" has a run of digits for each customer, each digit being the type of one dish. Shares such
/// as "11100_60-11200_40" give dishes a percentage of their type; the others of that type split the rest.
class OrderFactory {
 public:
  /// Leaves out the last `droppedCustomers`. Throws when a text is malformed or asks for a type that `menu` lacks.
  OrderFactory(std::string_view wave, std::string_view spawnPercent, Menu menu, int droppedCustomers = 0,
               Random& random = Random::Game());

  /// The food ids that each customer wants.
  std::vector<std::vector<int>> orders;

 private:
  void FillPool(const std::vector<int>& foods, int count, const std::map<int, int>& shares);
  int GetFoodIdByType(int type, Random& random);
  bool IsThisIdAvailable(int foodId) const;

  Menu menu;
  /// How many of each food are still to be given out.
  std::map<int, int> dishs;
};

}  // namespace pan
