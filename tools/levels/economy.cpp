#include "levels/economy.h"

#include <fmt/ranges.h>

#include <cmath>
#include <numeric>

#include "core/content/level_id.h"
#include "engine/base/geometry.h"

namespace pan::levels {
namespace {

constexpr int kProgressRewards = 5;
/// What all the upgrades cost, as a share of what the first stages pay to a player who only just wins them.
constexpr float kSpentShare = 1;
/// The last upgrade costs this many times the first.
constexpr float kPriceSpread = 8;
constexpr int kInstantUpgrades = 3;
constexpr int kLongestWait = 180;
/// The seconds left at which finishing an upgrade is free, and at which a video does it.
constexpr int kFreeFinish = 20;
constexpr int kVideoFinish = 120;
constexpr int kSecondsForARuby = 60;

struct Step {
  UpgradableData* item;
  int level;
  /// The restaurant's level at which a player should want it.
  float due;
};

/// Stations come first, because they are what keeps up with the orders; third levels spread over the second half.
std::vector<Step> UpgradeOrder(RestaurantData& restaurant) {
  std::vector<Step> steps;
  const float last = static_cast<float>(restaurant.LevelCount());
  const auto add = [&](UpgradableData& item, float lag) {
    const float unlock = static_cast<float>(item.unlock);
    steps.push_back({&item, 2, Lerp(unlock, last, lag)});
    steps.push_back({&item, 3, Lerp(unlock, last, lag + 0.45f)});
  };
  for (MachineData& machine : restaurant.machines) add(machine, 0);
  for (IngredientData& ingredient : restaurant.ingredients) add(ingredient, 0.12f);
  std::ranges::stable_sort(steps, {}, &Step::due);
  return steps;
}

int RoundPrice(float price) {
  const int step = price < 100 ? 5 : 10;
  return std::max(static_cast<int>(price / step), 2) * step;
}

void PriceUpgrades(RestaurantData& restaurant, int totalPay) {
  const std::vector<Step> steps = UpgradeOrder(restaurant);
  const float count = static_cast<float>(steps.size());
  const float cheapest = totalPay * kSpentShare / (count * (1 + kPriceSpread) / 2);
  std::vector<std::string> order;
  for (const Step& step : steps) {
    const float lateness = order.size() / (count - 1);
    const int wait =
        std::ssize(order) < kInstantUpgrades ? 0 : 5 + static_cast<int>(lateness * lateness * kLongestWait);
    step.item->upgradePrices[step.level - 1] = RoundPrice(cheapest * Lerp(1, kPriceSpread, lateness));
    step.item->upgradeTimes[step.level - 1] = std::min(wait / 5 * 5, kLongestWait);
    order.push_back(fmt::format("{}_{}", step.item->id, step.level));
  }
  restaurant.shopUpgradeProgress = fmt::to_string(fmt::join(order, "-"));
}

void Describe(UpgradableData& item, int id, int unlock) {
  item.id = id;
  item.unlock = unlock;
  item.upgradeTimes = item.upgradePrices = {0, 0, 0};
  item.rewardExps = {0, 10, 20};
}

}  // namespace

RestaurantData MakeRestaurant(const RestaurantDesign& design, const std::vector<int>& pay) {
  const bool isEvent = design.id >= kFirstEventChapter;
  RestaurantData restaurant{.id = design.id, .restaurantName = design.name, .sceneName = design.scene};
  restaurant.keyRequired = isEvent ? 0 : std::accumulate(countLevelChap.begin(), &countLevelChap.at(design.id), 0);
  restaurant.nowRubyTime = kFreeFinish;
  restaurant.nowAdsTime = kVideoFinish;
  restaurant.conversTimeValue = kSecondsForARuby;
  restaurant.levelProgressLock = design.chests;
  for (int i = 1; i <= kProgressRewards; ++i) {
    restaurant.levelRewardProgress.push_back(design.LevelCount() * kStagesPerLevel * i / kProgressRewards);
  }
  for (const StationDesign& station : design.stations) {
    MachineData& machine = restaurant.machines.emplace_back();
    Describe(machine, station.id, station.unlock);
    machine.machineName = station.name;
    machine.machineCounts = station.counts;
    machine.workTimes = station.seconds;
  }
  for (const IngredientDesign& planned : design.ingredients) {
    IngredientData& ingredient = restaurant.ingredients.emplace_back();
    Describe(ingredient, planned.id, planned.unlock);
    ingredient.ingredientName = planned.name;
    const int rise = std::max((planned.gold + 1) / 3, 1);
    ingredient.golds = {planned.gold, planned.gold + rise, planned.gold + 2 * rise};
  }
  if (!isEvent) PriceUpgrades(restaurant, std::accumulate(pay.begin(), pay.end(), 0));
  return restaurant;
}

}  // namespace pan::levels
