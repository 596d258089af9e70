#include "events/passes/pass_tiers.h"

#include "core/remote/firebase_service_controller.h"
#include "events/reward_table.h"

namespace pan {
namespace {

using Content = FirebaseServiceController;

constexpr size_t kRewardsOfFirstVipTier = 3;

bool HasBothRewards(const PassTier& tier) { return !tier.itemFree.items.empty() && !tier.itemVip.items.empty(); }

bool HasSingleReward(const PassTier& tier) { return !tier.item.items.empty(); }

}  // namespace

const PassTier* PassTiers::GetTier(int index) const { return EntryAt(tiers, index); }

void PassTiers::LoadTiers(const ContentSource& source, const Shape& shape) {
  tiers = ReadRewardTable<PassTier>(source, shape.listName, [&](const std::vector<PassTier>& table) {
    if (table.size() < shape.tierCount || !RisesStrictly(table, &PassTier::ticketRequire)) return false;
    if (!shape.hasVipTrack) return std::ranges::all_of(table, HasSingleReward);
    return std::ranges::all_of(table, HasBothRewards) && table.front().itemVip.items.size() >= kRewardsOfFirstVipTier;
  });
}

void ItemEventPassDataController::LoadDefaultItemEventPassData() {
  LoadTiers(Content::GetItemEventPassData(), {.listName = "ItemEventPass"});
}

void ItemChristmasNightDataController::LoadDefaultItemChristmasNightData() {
  LoadTiers(Content::GetItemChristmasNightData(), {.listName = "ItemChristmasNight"});
}

void ItemEasterDayPassDataController::LoadDefaultItemEasterDayPassData() {
  LoadTiers(Content::GetItemEasterDayPassData(), {.listName = "ItemEasterDayPass"});
}

void ItemCollectHeartDataController::LoadDefaultItemCollectHeartData() {
  LoadTiers(Content::GetItemCollectHeartData(),
            {.listName = "ItemCollectHeart", .tierCount = 20, .hasVipTrack = false});
}

}  // namespace pan
