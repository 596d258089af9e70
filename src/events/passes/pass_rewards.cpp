#include "events/passes/pass_rewards.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/random.h"

namespace pan {
namespace {

using NameId = std::pair<std::string_view, int>;

constexpr std::array<NameId, 9> kItems{{{"2 Chance", 100300},
                                        {"Add Customer", 100100},
                                        {"Add Time", 100200},
                                        {"Anti Over", 100000},
                                        {"Auto Serve", 130000},
                                        {"Caramen", 101000},
                                        {"Double Coin", 110000},
                                        {"Energy", 121212},
                                        {"Instant", 120000}}};

constexpr std::array<NameId, 3> kEventPass{{{"Avatar", 9}, {"Avatar 2", 50}, {"Customer New", 310000}}};
constexpr std::array<NameId, 3> kChristmasNight{{{"Avatar CN", 8}, {"Avatar CN 2", 60}, {"Customer New", 320000}}};
constexpr std::array<NameId, 3> kEasterDayPass{
    {{"Avatar ETD", 10}, {"Avatar ETD 2", 70}, {"Customer New ETD", 330000}}};
constexpr std::array<NameId, 3> kCollectHeart{{{"Avatar CN", 8}, {"Avatar CN 2", 60}, {"Customer New", 310000}}};

const std::array<NameId, 3>& OwnNames(PassId pass) {
  switch (pass) {
    case PassId::EventPass: return kEventPass;
    case PassId::ChristmasNight: return kChristmasNight;
    case PassId::EasterDayPass: return kEasterDayPass;
    case PassId::CollectHeart: return kCollectHeart;
  }
  return kEventPass;
}

}  // namespace

int PassRewardId(PassId pass, std::string_view name) {
  for (const auto& [known, id] : kItems) {
    if (known == name) return id;
  }
  for (const auto& [known, id] : OwnNames(pass)) {
    if (known == name) return id;
  }
  return 0;
}

bool AddPassReward(RewardOffer& offer, PassId pass, const NamedReward& reward) {
  if (reward.number <= 0) return false;
  if (reward.typeReward == "Coin") {
    offer.goldAmount += reward.number;
  } else if (reward.typeReward == "Gem") {
    offer.rubyAmount += reward.number;
  } else if (reward.typeReward == "Limitless Energy") {
    offer.unlimitEnergyTime += reward.number;
  } else if (const int id = PassRewardId(pass, reward.typeReward); id != 0) {
    // Several tiers paid at once show one cell for each kind of item.
    const auto same = std::ranges::find(offer.itemIds, id);
    if (same == offer.itemIds.end()) {
      offer.itemIds.push_back(id);
      offer.itemAmounts.push_back(reward.number);
    } else {
      offer.itemAmounts.at(static_cast<size_t>(same - offer.itemIds.begin())) += reward.number;
    }
  } else {
    return false;
  }
  return true;
}

bool IsEmpty(const RewardOffer& offer) {
  return offer.goldAmount == 0 && offer.rubyAmount == 0 && offer.unlimitEnergyTime == 0 && offer.itemIds.empty();
}

std::string PassRewardLabel(const NamedReward& reward) {
  const std::string number = std::to_string(reward.number);
  return reward.typeReward == "Limitless Energy" ? number + "m" : "x" + number;
}

int ChestRubies() {
  Random& random = Random::Game();
  const int band = random.Int(0, 10);
  if (band <= 7) return random.Int(50, 201);
  if (band == 8) return random.Int(201, 301);
  return random.Int(301, 401);
}

}  // namespace pan
