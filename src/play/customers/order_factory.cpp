/*
 * Turns the text of a wave into the food ids each customer orders. A wave such as 12_3 means two
 * customers, one with dishes of type 1 and 2 and one with type 3. The constructor first counts the
 * dishes of each type, then FillPool splits each count among the menu's foods by their shares, and
 * GetFoodIdByType draws from those pools at random. Malformed text throws an Error, so no
 * half-built order gets out.
 */
#include "play/customers/order_factory.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace pan {
namespace {

constexpr int64_t kWhole = 100;

std::vector<int> ParseDishTypes(const std::string& customer) {
  if (std::ssize(customer) > kMaxDishesPerOrder) throw Error("the order '{}' has too many dishes", customer);
  std::vector<int> types;
  for (const char digit : customer) {
    const int type = digit - '0';
    if (type < 1 || type > kDishTypes) throw Error("the order '{}' has something other than a dish type", customer);
    types.push_back(type);
  }
  return types;
}

std::map<int, int> ParseShares(std::string_view text) {
  std::map<int, int> shares;
  for (const std::string& entry : Split(text, '-')) {
    const std::vector<std::string> parts = Split(entry, '_');
    // An entry without an underscore, such as an empty one, is skipped; one with parts that are
    // not numbers is an error.
    if (parts.size() < 2) continue;
    const auto food = ParseNumber<int>(parts[0]);
    const auto percent = ParseNumber<int>(parts[1]);
    if (!food || !percent) throw Error("the share '{}' is not two whole numbers", entry);
    if (!shares.emplace(*food, *percent).second) throw Error("the dish {} has two shares", *food);
  }
  return shares;
}

}  // namespace

OrderFactory::OrderFactory(std::string_view wave, std::string_view spawnPercent, Menu menu, int droppedCustomers,
                           Random& random)
    : menu(std::move(menu)) {
  std::vector<std::string> customers = Split(wave, '_');
  // Drops customers from the end, and all of them if there are fewer than that.
  customers.resize(std::max<ptrdiff_t>(std::ssize(customers) - droppedCustomers, 0));

  std::array<int, kDishTypes> counts{};
  for (const std::string& customer : customers) {
    // The orders hold types for now; the last loop replaces them with food ids, which needs the
    // complete counts.
    for (const int type : orders.emplace_back(ParseDishTypes(customer))) ++counts[type - 1];
  }

  const std::map<int, int> shares = ParseShares(spawnPercent);
  for (int index = 0; index < kDishTypes; ++index) FillPool(this->menu[index], counts[index], shares);

  for (std::vector<int>& order : orders) {
    for (int& dish : order) dish = GetFoodIdByType(dish, random);
  }
}

void OrderFactory::FillPool(const std::vector<int>& foods, int count, const std::map<int, int>& shares) {
  int64_t remainder = kWhole;
  int64_t openFoods = 0;
  for (const int food : foods) {
    if (shares.contains(food)) {
      remainder -= shares.at(food);
    } else {
      ++openFoods;
    }
  }

  int64_t given = 0;
  for (const int& food : foods) {
    int64_t amount = count - given;
    // Compares places, not ids. The last food takes what is left, so rounding loses no dish: with
    // a count of 10, a share of 30 for the first of three foods and none for the others, they get
    // 3, 3 and 4.
    if (&food != &foods.back()) {
      amount =
          shares.contains(food) ? int64_t{count} * shares.at(food) / kWhole : count * remainder / (openFoods * kWhole);
    }
    // Shares above 100 in total can make an amount negative, which becomes zero here.
    amount = std::clamp<int64_t>(amount, 0, count);
    dishs[food] += static_cast<int>(amount);
    given += amount;
  }
}

int OrderFactory::GetFoodIdByType(int type, Random& random) {
  std::vector<int> foods = menu[type - 1];
  // Works on a copy, as the menu is needed again for later dishes. FillPool has entered every food
  // of the menu, even with zero, so the lookup finds each one.
  std::erase_if(foods, [this](int food) { return !IsThisIdAvailable(food); });
  if (foods.empty()) throw Error("no dish of {} ingredients is unlocked", type);
  const int food = random.Pick(foods);
  // Using up the pool makes the wave as a whole keep to the shares, while the order of the dishes
  // stays random.
  --dishs[food];
  return food;
}

bool OrderFactory::IsThisIdAvailable(int foodId) const { return dishs.at(foodId) > 0; }

}  // namespace pan
