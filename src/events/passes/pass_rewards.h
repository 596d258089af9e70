/// What the tiers of a pass pay: the names of its content turned into the reward popup's ids and amounts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/rewards/reward_panel_controller.h"
#include "events/live_event.h"
#include "events/passes/pass_keys.h"
#include "events/passes/pass_tiers.h"

namespace pan {

/// The item id of a reward name in that pass; 0 for the amounts ("Coin", "Gem", "Limitless Energy") and for a name
/// that the pass does not know. Avatars, borders and the customer skin differ from pass to pass.
int PassRewardId(PassId pass, std::string_view name);

/// Whether the pass pays that name: an amount or a name of its table.
bool IsPassRewardName(PassId pass, std::string_view name);

/// The reward names of these tiers that the pass does not pay, each once, in the order met.
std::vector<std::string> UnknownRewardNames(PassId pass, const std::vector<PassTier>& tiers);

/// Adds a reward to the offer by its kind: `number` gold, rubies, minutes of unlimited energy, or `number` of an item.
/// A name that the pass does not know, or an amount of 0, adds nothing. Returns whether it added something.
bool AddPassReward(RewardOffer& offer, PassId pass, const NamedReward& reward);

bool IsEmpty(const RewardOffer& offer);

/// What a cell shows under a reward: "30m" of unlimited energy, else "x3".
std::string PassRewardLabel(const NamedReward& reward);

/// The final chest's rubies: 50 to 200 four times in five, else 201 to 300 or 301 to 400.
int ChestRubies();

}  // namespace pan
