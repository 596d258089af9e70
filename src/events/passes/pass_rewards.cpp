/*
 * Turns the reward names of pass content into item ids and adds their amounts to a reward offer.
 * PassRewardId is the single lookup: it tries the stock table, then the avatar and Easter tables
 * that OwnRewardsOf allows to that pass, and answers 0 for a miss. The check and the listing of
 * unknown names and AddPassReward all rest on that 0, while the names of plain amounts are matched
 * before any lookup. The tables are constant, so the one thing changed here is the offer that the
 * caller passes in.
 */
#include "events/passes/pass_rewards.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "core/content/item_ids.h"
#include "engine/base/random.h"

namespace pan {
namespace {

using NameId = std::pair<std::string_view, int>;

// Names are compared exactly, case and spaces included. An entry with the id 0 would count as not
// found.
constexpr std::array<NameId, 9> kItems{{{"2 Chance", 100300},
                                        {"Add Customer", 100100},
                                        {"Add Time", 100200},
                                        {"Anti Over", 100000},
                                        {"Auto Serve", 130000},
                                        {"Caramen", 101000},
                                        {"Double Coin", 110000},
                                        {"Energy", 121212},
                                        {"Instant", 120000}}};

constexpr std::array<NameId, 2> kFirstAvatars{{{"Avatar", 9}, {"Avatar 2", 50}}};
constexpr std::array<NameId, 2> kChristmasAvatars{{{"Avatar CN", 8}, {"Avatar CN 2", 60}}};
constexpr std::array<NameId, 3> kEasterRewards{
    {{"Avatar ETD", 10}, {"Avatar ETD 2", 70}, {"Customer New ETD", RewardId::kEasterSkin}}};
constexpr std::string_view kNewCustomer = "Customer New";

/// The rewards of a pass beyond the stock items. Every pass knows the first avatars; the later passes add their own.
struct OwnRewards {
  bool christmasAvatars = false;
  bool easterRewards = false;
  /// The customer skin that "Customer New" gives.
  int newCustomer = 0;
};

OwnRewards OwnRewardsOf(PassId pass) {
  switch (pass) {
    case PassId::EventPass: return {.newCustomer = RewardId::kEventPassSkin};
    case PassId::ChristmasNight: return {.christmasAvatars = true, .newCustomer = RewardId::kChristmasSkin};
    case PassId::EasterDayPass:
      return {.christmasAvatars = true, .easterRewards = true, .newCustomer = RewardId::kEventPassSkin};
    case PassId::CollectHeart: return {.christmasAvatars = true, .newCustomer = RewardId::kEventPassSkin};
  }
  // A pass without a case knows the stock items and the first avatars, and has no customer skin.
  return {};
}

int IdIn(std::span<const NameId> names, std::string_view name) {
  const auto known = std::ranges::find(names, name, &NameId::first);
  return known == names.end() ? 0 : known->second;
}

}  // namespace

int PassRewardId(PassId pass, std::string_view name) {
  const OwnRewards own = OwnRewardsOf(pass);
  // This name stands in no table because its id depends on the pass. A pass whose skin is 0 thus
  // treats it as unknown.
  if (name == kNewCustomer) return own.newCustomer;
  int id = IdIn(kItems, name);
  if (id == 0) id = IdIn(kFirstAvatars, name);
  // "Avatar CN 2" gives 60 for ChristmasNight, but 0 for EventPass, whose flag is off.
  if (id == 0 && own.christmasAvatars) id = IdIn(kChristmasAvatars, name);
  if (id == 0 && own.easterRewards) id = IdIn(kEasterRewards, name);
  return id;
}

bool IsPassRewardName(PassId pass, std::string_view name) {
  return name == "Coin" || name == "Gem" || name == "Limitless Energy" || PassRewardId(pass, name) != 0;
}

std::vector<std::string> UnknownRewardNames(PassId pass, const std::vector<PassTier>& tiers) {
  std::vector<std::string> unknown;
  for (const PassTier& tier : tiers) {
    for (const PassRewards* list : {&tier.itemFree, &tier.itemVip, &tier.item}) {
      for (const NamedReward& reward : list->items) {
        if (!IsPassRewardName(pass, reward.typeReward) && std::ranges::count(unknown, reward.typeReward) == 0) {
          unknown.push_back(reward.typeReward);
        }
      }
    }
  }
  return unknown;
}

bool AddPassReward(RewardOffer& offer, PassId pass, const NamedReward& reward) {
  // Negative amounts are refused along with 0, so a reward can never lower the offer's totals.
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
    // itemIds and itemAmounts are parallel lists and must grow together. With ids {100300, 100000}
    // and amounts {1, 2}, 3 more of "Anti Over" make the amounts {1, 5}.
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
  // The upper bound is left out, as the odds in the header need: the band runs from 0 to 9, so 0
  // to 7 make eight cases in ten, and 8 and 9 one each.
  const int band = random.Int(0, 10);
  if (band <= 7) return random.Int(50, 201);
  if (band == 8) return random.Int(201, 301);
  return random.Int(301, 401);
}

}  // namespace pan
