#include "levels/wave.h"

#include <fmt/ranges.h>

#include <cmath>
#include <map>

#include "play/customers/order_factory.h"

namespace pan::levels {
namespace {

constexpr float kNewDishFavour = 1.6;

/// A line is the dishes on one base. A line with more dishes gets more orders, but not in proportion.
std::vector<float> Weights(const std::vector<MenuItem>& dishes, int level) {
  std::map<int, int> lineSizes;
  for (const MenuItem& dish : dishes) ++lineSizes[dish.ingredientIds.front()];
  std::vector<float> weights;
  for (const MenuItem& dish : dishes) {
    const float favour = dish.unlock == level ? kNewDishFavour : 1;
    weights.push_back(favour * std::pow(lineSizes[dish.ingredientIds.front()], -0.6f));
  }
  return weights;
}

/// Deals `count` out in proportion to the weights, from a random offset, so that small weights get their turn too.
std::vector<int> Deal(const std::vector<float>& weights, int count, Random& random) {
  float total = 0;
  for (const float weight : weights) total += weight;
  std::vector<int> counts;
  float reached = random.Float(0.05, 0.95);
  for (const float weight : weights) {
    const int before = static_cast<int>(reached);
    reached += weight / total * count;
    counts.push_back(static_cast<int>(reached) - before);
  }
  return counts;
}

std::vector<int> OrderSizes(int customers, int dishes, Random& random) {
  std::vector<int> sizes(customers, 1);
  // The first customer orders one dish, which lets the kitchen warm up.
  const int extras = std::min(dishes - customers, (customers - 1) * (kMaxDishesPerOrder - 1));
  const int largest = extras > customers / 2 ? kMaxDishesPerOrder : 2;
  for (int given = 0; given < extras;) {
    int& size = sizes[random.Int(1, customers)];
    if (size < largest) {
      ++size;
      ++given;
    }
  }
  return sizes;
}

}  // namespace

Wave MakeWave(const std::vector<MenuItem>& menu, int level, int customers, int dishes, Random& random) {
  std::vector<MenuItem> offered = menu;
  std::erase_if(offered, [&](const MenuItem& dish) { return dish.unlock > level; });
  if (offered.empty()) throw Error("level {} has no dish", level);

  Wave wave;
  const std::vector<int> sizes = OrderSizes(customers, dishes, random);
  for (const int size : sizes) wave.dishes += size;
  const std::vector<int> counts = Deal(Weights(offered, level), wave.dishes, random);

  std::string digits;
  for (size_t i = 0; i < offered.size(); ++i) {
    digits.append(counts[i], static_cast<char>('0' + offered[i].ingredientIds.size()));
    wave.gold += counts[i] * offered[i].gold;
  }

  std::vector<std::string> shares;
  for (size_t i = 0; i < offered.size(); ++i) {
    const int ofType = static_cast<int>(std::ranges::count(digits, '0' + offered[i].ingredientIds.size()));
    // Rounded up, because the game rounds the count down again.
    if (ofType > 0) shares.push_back(fmt::format("{}_{}", offered[i].id, (100 * counts[i] + ofType - 1) / ofType));
  }
  wave.shares = fmt::to_string(fmt::join(shares, "-"));

  random.Shuffle(digits);
  for (const int size : sizes) {
    wave.text += (wave.text.empty() ? "" : "_") + digits.substr(0, size);
    digits.erase(0, size);
  }
  return wave;
}

}  // namespace pan::levels
