/// The reward tiers of the four passes.
#pragma once

#include <string_view>
#include <vector>

#include "core/keeper.h"
#include "events/live_event.h"
#include "events/passes/pass_keys.h"

namespace pan {

struct PassRewards {
  std::vector<NamedReward> items;

  FIELDS(items)
};

/// A tier has a free and a VIP reward, or in the collect-heart pass just `item`. Each is the first of its list, except
/// that the first tier's VIP reward is three things at once.
struct PassTier {
  /// The points at which the tier opens.
  int ticketRequire = 0;
  PassRewards itemFree;
  PassRewards itemVip;
  PassRewards item;

  FIELDS(ticketRequire, itemFree, itemVip, item)
};

/// One pass's table of tiers: either whole or, when its content is not, empty.
class PassTiers {
 public:
  std::vector<PassTier> tiers;

  /// Null when there is no such tier.
  const PassTier* GetTier(int index) const;

 protected:
  struct Shape {
    PassId pass;
    std::string_view listName;
    size_t tierCount = 30;
    bool hasVipTrack = true;
  };
  void LoadTiers(const ContentSource& source, const Shape& shape);
};

class ItemEventPassDataController final : public Keeper<ItemEventPassDataController>, public PassTiers {
 public:
  void LoadDefaultItemEventPassData();
  const PassTier* GetItemEventPassData(int index) const { return GetTier(index); }
};

class ItemChristmasNightDataController final : public Keeper<ItemChristmasNightDataController>, public PassTiers {
 public:
  void LoadDefaultItemChristmasNightData();
  const PassTier* GetItemChristmasNightData(int index) const { return GetTier(index); }
};

class ItemEasterDayPassDataController final : public Keeper<ItemEasterDayPassDataController>, public PassTiers {
 public:
  void LoadDefaultItemEasterDayPassData();
  const PassTier* GetItemEasterDayPassData(int index) const { return GetTier(index); }
};

class ItemCollectHeartDataController final : public Keeper<ItemCollectHeartDataController>, public PassTiers {
 public:
  void LoadDefaultItemCollectHeartData();
  const PassTier* GetItemCollectHeartData(int index) const { return GetTier(index); }
};

}  // namespace pan
