/// Rewards that the player is owed from the moment they are marked as given until they are paid. A promise is a
/// preference, so it reaches the disk in the same change as any mark set with it, whichever file holds the mark; the
/// next launch pays, once, whatever a kill left owed. The reward popup promises what it shows as it opens.
#pragma once

#include <vector>

#include "core/content/item_data.h"
#include "core/keeper.h"

namespace pan {

/// Adds one reward to the player's data, in memory: gold, rubies, unlimited minutes, the larger energy bar, an avatar,
/// a border, a customer's look or an item. Returns whether it is an item or a border, whose icon flies to the shop.
bool PayReward(Items entry);

class RewardPromises final : public Keeper<RewardPromises> {
 public:
  /// Promises the entries, in memory, and returns the promise's id.
  static int Make(std::vector<Items> entries);
  /// Takes back a promise that has been paid, or will not be, in memory: the caller pays in the same step. Returns
  /// what it promised.
  static std::vector<Items> Take(int id);
  /// What is owed, oldest first.
  static std::vector<Items> Owed();

 private:
  void OnTakeCharge() override;
  /// Pays, once, what an earlier run promised and never paid.
  void PayOwed();

  /// Those made in this run are for this run's popups to pay.
  std::vector<int> madeHere;
};

}  // namespace pan
