/// What the leaderboard pays, by the player's final place.
#pragma once

#include <string_view>
#include <vector>

namespace pan {

struct ItemSuperChefList;

/// The item id of a reward name; 0 for a name that pays nothing.
int SuperChefRewardId(std::string_view typeReward);

/// The reward list that a place shows and pays from; -1 for a place off the board.
int SuperChefListFor(int place);

struct SuperChefEndReward {
  int minutes = 0;
  std::vector<int> itemIds;
  std::vector<int> itemAmounts;
  /// Nothing is paid: the board is shown instead.
  bool showsBoard = false;

  bool IsEmpty() const { return minutes == 0 && itemIds.empty() && !showsBoard; }
};

/// The items of the first entries of the place's list, as many as it pays and the list holds, leaving out those that
/// would pay nothing; and the minutes of unlimited energy that the place earns.
SuperChefEndReward SuperChefEndRewardFor(int place, const ItemSuperChefList* list);

}  // namespace pan
