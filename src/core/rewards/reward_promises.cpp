/*
 * Keeps one stored list of rewards still owed, and holds the payout code that the popup and the
 * next launch share. Make and Take each read the whole list, change it and write it back, so the
 * stored text is the only copy and nothing has to be kept in step with it. What stays in memory is
 * madeHere, the ids made in this run. When the save has been read, PayOwed pays each promise on
 * the list whose id is not among them and strikes it off.
 */
#include "core/rewards/reward_promises.h"

#include <algorithm>

#include "core/content/item_ids.h"
#include "core/player/data_controller.h"
#include "core/prefs.h"
#include "engine/base/log.h"
#include "engine/data/preferences.h"
#include "engine/data/record.h"
#include "engine/scene/registry.h"
#include "services/analytics/api_controller.h"

namespace pan {

REGISTER_COMPONENT(RewardPromises, Component);

namespace {

constexpr int kRaisedMaxEnergy = 8;

struct PromisedReward {
  int id = 0;
  std::vector<Items> entries;
  FIELDS(id, entries)
};

struct PromisedRewards {
  std::vector<PromisedReward> owed;
  FIELDS(owed)
};

/// The rewards promised and not yet paid, as JSON.
const StringPref kPromisedRewards{"promised_rewards"};

// Text that cannot be parsed gives an empty list, just as a missing key does, so the next Write
// replaces it.
PromisedRewards Read() {
  if (!kPromisedRewards.Has()) return {};
  std::string problem;
  std::optional<PromisedRewards> read = TryFromJson<PromisedRewards>(kPromisedRewards.Get(), &problem);
  if (!read) Log::Warning("the rewards owed from an earlier run cannot be read ({}); they are dropped", problem);
  return read.value_or(PromisedRewards{});
}

void Write(const PromisedRewards& promises) {
  if (promises.owed.empty()) return kPromisedRewards.Delete();
  kPromisedRewards.Set(ToJson(promises));
}

}  // namespace

// The branches are tried in order, and an id that none of them recognises is added to the stock as
// an item.
bool PayReward(Items entry) {
  DataController& player = *DataController::instance;
  const int id = entry.itemId;
  const int amount = entry.itemQuantity;
  if (id == RewardId::kGold) {
    APIController::instance->LogEventEarnGold(amount, "reward");
    player.AddGold(amount);
  } else if (id == RewardId::kRuby) {
    APIController::instance->LogEventEarnRuby(amount, "reward");
    player.AddRuby(amount);
  } else if (id == RewardId::kUnlimitedEnergy) {
    player.AddUnlimitedEnergy(amount);
  } else if (id == RewardId::kUnlimitedAntiOvercook) {
    player.AddUnlimitedAntiOvercook(amount);
  } else if (id == RewardId::kUnlimitedInstantCook) {
    player.AddUnlimitedInstantCook(amount);
  } else if (id == RewardId::kUnlimitedAutoServe) {
    player.AddUnlimitedAutoServed(amount);
  } else if (id == RewardId::kEnergyMaximum) {
    // The amount plays no part here: the maximum becomes 8 and the energy is set to the same
    // figure.
    prefs::kMaxEnergy.Set(kRaisedMaxEnergy);
    player.SetEnergy(kRaisedMaxEnergy);
  } else if (RewardId::IsAvatar(id)) {
    player.AddAvatarToCollection(id);
  } else if (RewardId::IsCustomerSkin(id)) {
    player.AddCustomerSkin(id);
    prefs::kShowOffSkin.Set(1);
  } else if (RewardId::IsBorder(id)) {
    player.GetGameData().AddBorderId(id);
    return true;
  } else {
    player.AddItem(id, amount);
    return true;
  }
  return false;
}

// The new id is one above the highest still owed: with 2 and 5 on the list it is 6, and on an
// empty list it is 1. No promise made here therefore has id 0, which the popup uses for having
// none.
int RewardPromises::Make(std::vector<Items> entries) {
  PromisedRewards promises = Read();
  int id = 1;
  for (const PromisedReward& promise : promises.owed) id = std::max(id, promise.id + 1);
  promises.owed.push_back({.id = id, .entries = std::move(entries)});
  Write(promises);
  if (instance) instance->madeHere.push_back(id);
  return id;
}

// An id that is not on the list, 0 included, takes nothing and returns no entries.
std::vector<Items> RewardPromises::Take(int id) {
  PromisedRewards promises = Read();
  std::vector<Items> entries;
  std::erase_if(promises.owed, [&](PromisedReward& promise) {
    if (promise.id != id) return false;
    entries = std::move(promise.entries);
    return true;
  });
  Write(promises);
  // Make can hand out a freed id again, so the id leaves madeHere together with its promise.
  if (instance) std::erase(instance->madeHere, id);
  return entries;
}

std::vector<Items> RewardPromises::Owed() {
  std::vector<Items> owed;
  for (const PromisedReward& promise : Read().owed)
    owed.insert(owed.end(), promise.entries.begin(), promise.entries.end());
  return owed;
}

// Paying changes the player's data, so it waits until the save has been read. Should the signal
// come again, promises already paid are off the list.
void RewardPromises::OnTakeCharge() {
  DataController::instance->onSaveRead.Connect(*this, [this] { PayOwed(); });
}

void RewardPromises::PayOwed() {
  PromisedRewards promises = Read();
  const size_t before = promises.owed.size();
  // The predicate pays as it selects. This is sound because erase_if calls it exactly once for
  // each promise.
  std::erase_if(promises.owed, [&](const PromisedReward& promise) {
    if (std::ranges::count(madeHere, promise.id) > 0) return false;
    for (const Items entry : promise.entries) PayReward(entry);
    return true;
  });
  if (promises.owed.size() == before) return;
  Log::Info("paid {} rewards that the last run had promised", before - promises.owed.size());
  // The shortened list is written before SaveNow is called. In the other order, a kill in between
  // could leave a paid promise on the list, to be paid again.
  Write(promises);
  DataController::instance->SaveNow();
  DataController::instance->onDataChange.Emit();
}

}  // namespace pan
