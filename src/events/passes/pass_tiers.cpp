/*
 * Loads the reward tiers of each pass from remote content and keeps a table only if it fits the
 * pass. The four Load methods differ just in their source and in the Shape they hand to LoadTiers,
 * which reads, checks and then warns of names that pay nothing. GetTier answers from the table
 * that was kept.
 */
#include "events/passes/pass_tiers.h"

#include <set>
#include <string>
#include <utility>

#include "core/remote/firebase_service_controller.h"
#include "engine/base/per_run.h"
#include "events/passes/pass_rewards.h"
#include "events/reward_table.h"

namespace pan {
namespace {

using Content = FirebaseServiceController;

constexpr size_t kRewardsOfFirstVipTier = 3;

bool HasBothRewards(const PassTier& tier) { return !tier.itemFree.items.empty() && !tier.itemVip.items.empty(); }

bool HasSingleReward(const PassTier& tier) { return !tier.item.items.empty(); }

/// A tier would be claimed for nothing. Said once a run for each name and pass, however often the content is read.
void WarnOfUnpaidNames(const ContentSource& source, PassId pass, const std::vector<PassTier>& tiers) {
  static PerRun<std::set<std::pair<PassId, std::string>>> warned;
  for (const std::string& name : UnknownRewardNames(pass, tiers)) {
    // The second value of emplace is false when the pair is already in the set.
    if (!warned->emplace(pass, name).second) continue;
    Log::Warning("{}: {} knows no reward called \"{}\", and pays nothing for it", source.key, KeysOf(pass).name, name);
  }
}

}  // namespace

const PassTier* PassTiers::GetTier(int index) const { return EntryAt(tiers, index); }

void PassTiers::LoadTiers(const ContentSource& source, const Shape& shape) {
  tiers = ReadRewardTable<PassTier>(source, shape.listName, [&](const std::vector<PassTier>& table) {
    // Extra tiers are accepted, missing ones are not. Two tiers may not share a threshold: 10, 20,
    // 20 is refused. The size test also protects front() below, so tierCount must stay above 0.
    if (table.size() < shape.tierCount || !RisesStrictly(table, &PassTier::ticketRequire)) return false;
    if (!shape.hasVipTrack) return std::ranges::all_of(table, HasSingleReward);
    return std::ranges::all_of(table, HasBothRewards) && table.front().itemVip.items.size() >= kRewardsOfFirstVipTier;
  });
  // Unknown names do not reject the table; its other rewards still pay.
  WarnOfUnpaidNames(source, shape.pass, tiers);
}

void ItemEventPassDataController::LoadDefaultItemEventPassData() {
  LoadTiers(Content::GetItemEventPassData(), {.pass = PassId::EventPass, .listName = "ItemEventPass"});
}

void ItemChristmasNightDataController::LoadDefaultItemChristmasNightData() {
  LoadTiers(Content::GetItemChristmasNightData(), {.pass = PassId::ChristmasNight, .listName = "ItemChristmasNight"});
}

void ItemEasterDayPassDataController::LoadDefaultItemEasterDayPassData() {
  LoadTiers(Content::GetItemEasterDayPassData(), {.pass = PassId::EasterDayPass, .listName = "ItemEasterDayPass"});
}

void ItemCollectHeartDataController::LoadDefaultItemCollectHeartData() {
  LoadTiers(Content::GetItemCollectHeartData(),
            {.pass = PassId::CollectHeart, .listName = "ItemCollectHeart", .tierCount = 20, .hasVipTrack = false});
}

}  // namespace pan
