/*
 * Turns a final place, counted from 0, into what it pays. SuperChefListFor picks the list for a
 * place, the caller fetches it, and SuperChefEndRewardFor combines it with the tables below. The
 * first five places can earn items as well as minutes, places 5 to 49 earn minutes alone, and
 * later ones on the board are only shown it.
 */
#include "events/super_chef/super_chef_rewards.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/content/item_ids.h"
#include "events/super_chef/data_super_chef_list_name.h"
#include "events/super_chef/super_chef_data_controllers.h"

namespace pan {
namespace {

/// "Avatar" and "Avatar 2" pay a border and an avatar by their ids.
constexpr std::array<std::pair<std::string_view, int>, 12> kRewardIds{{
    {"2 Chance", ItemId::kSecondChance},
    {"Add Customer", ItemId::kExtraCustomers},
    {"Add Time", ItemId::kExtraTime},
    {"Anti Over", ItemId::kAntiOvercook},
    {"Auto Serve", ItemId::kAutoServe},
    {"Avatar", 9},
    {"Caramen", ItemId::kPudding},
    {"Customer New", RewardId::kEventPassSkin},
    {"Double Coin", ItemId::kDoubleGold},
    {"Energy", RewardId::kEnergyMaximum},
    {"Instant", ItemId::kInstantCook},
    {"Avatar 2", 50},
}};

/// Places from 0: how many entries of the list each of the first five takes, and the minutes of unlimited energy.
constexpr std::array kItemsPaid{3, 2, 2, 1, 1};
// Same length as kItemsPaid, since one place indexes both.
constexpr std::array kMinutesPaid{30, 30, 25, 20, 15};
constexpr int kTopFifty = 50;
constexpr int kMinutesUpToFifty = 10;

}  // namespace

int SuperChefRewardId(std::string_view typeReward) {
  const auto* found = std::ranges::find(kRewardIds, typeReward, &std::pair<std::string_view, int>::first);
  return found != kRewardIds.end() ? found->second : 0;
}

int SuperChefListFor(int place) {
  if (place < 0 || place >= DataSuperChefListName::kPlaces) return -1;
  if (place < std::ssize(kItemsPaid)) return place;
  // Place 49, the 50th, still gets list 5; place 50 gets 6.
  return place < kTopFifty ? 5 : 6;
}

SuperChefEndReward SuperChefEndRewardFor(int place, const ItemSuperChefList* list) {
  SuperChefEndReward reward;
  if (place < 0 || place >= DataSuperChefListName::kPlaces) return reward;
  if (place >= kTopFifty) {
    reward.showsBoard = true;
    return reward;
  }
  if (place >= std::ssize(kItemsPaid)) {
    reward.minutes = kMinutesUpToFifty;
    return reward;
  }
  reward.minutes = kMinutesPaid.at(place);
  // Without a list the minutes are still paid.
  if (!list) return reward;
  const int paid = std::min<int>(kItemsPaid.at(place), std::ssize(list->itemsList));
  for (int i = 0; i < paid; ++i) {
    const NamedReward& entry = list->itemsList[i];
    const int id = SuperChefRewardId(entry.typeReward);
    // A skipped entry is not made up for by a later one: place 0 takes three entries, and if the
    // second has an unknown name, at most two items are paid.
    if (id == 0 || entry.number <= 0) continue;
    reward.itemIds.push_back(id);
    reward.itemAmounts.push_back(entry.number);
  }
  return reward;
}

}  // namespace pan
