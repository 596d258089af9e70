/*
 * Decides where a reward goes in an offer and how it looks in a cell. The table of currencies
 * serves both FileReward and AmountText: an id found there adds to its own field of the offer, and
 * another id is filed as an item.
 */
#include "progression/daily/reward_entries.h"

#include "core/content/item_ids.h"
#include "core/find_in.h"
#include "core/rewards/reward_panel_controller.h"
#include "core/saturating.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"

namespace pan {
namespace {

/// A reward that has a field of its own in an offer.
struct Currency {
  int id = 0;
  // A pointer to member, so that FileReward can add to the right field without a branch for each
  // currency.
  int RewardOffer::*amount = nullptr;
  // Affects only the text, "15m" in place of "x15"; the quantity is passed on as it is.
  bool inMinutes = false;
};

constexpr std::array kCurrencies{
    Currency{.id = RewardId::kGold, .amount = &RewardOffer::goldAmount},
    Currency{.id = RewardId::kRuby, .amount = &RewardOffer::rubyAmount},
    Currency{.id = RewardId::kUnlimitedEnergy, .amount = &RewardOffer::unlimitEnergyTime, .inMinutes = true},
    Currency{.id = RewardId::kUnlimitedAntiOvercook, .amount = &RewardOffer::unlimitAntiOverCook, .inMinutes = true},
    Currency{.id = RewardId::kUnlimitedInstantCook, .amount = &RewardOffer::unlimitInstantCook, .inMinutes = true},
    Currency{.id = RewardId::kUnlimitedAutoServe, .amount = &RewardOffer::unlimitAutoServed, .inMinutes = true},
};

}  // namespace

REGISTER_COMPONENT(RewardIcon, Component);
REGISTER_COMPONENT(MonthlyRewardTooltip, Component);

void FileReward(RewardOffer& offer, const CookingReward& reward) {
  if (const Currency* currency = FindIn(kCurrencies, &Currency::id, reward.ItemID)) {
    offer.*currency->amount = SaturatingAdd(offer.*currency->amount, reward.Quantity);
  } else {
    // The two lists run in parallel, so both must grow together. A repeated item gets a second
    // entry, whereas a repeated currency is summed.
    offer.itemIds.push_back(reward.ItemID);
    offer.itemAmounts.push_back(reward.Quantity);
  }
}

Text AmountText(const CookingReward& reward) {
  const Currency* currency = FindIn(kCurrencies, &Currency::id, reward.ItemID);
  return currency && currency->inMinutes ? fmt::format("{}m", reward.Quantity) : fmt::format("x{}", reward.Quantity);
}

void RewardIcon::Show(int rewardId) {
  // The map must hold a picture for gold, since `at` throws when the key is missing.
  node.Require<Image>().picture = listIcons.at(listIcons.contains(rewardId) ? rewardId : RewardId::kGold);
}

void MonthlyRewardTooltip::Setup(const CookingReward& reward) {
  icon->Show(reward.ItemID);
  quantity->text = AmountText(reward);
}

}  // namespace pan
