// Items, unlimited periods and collections.
#include "core/find_in.h"
#include "core/messages/message_manager.h"
#include "core/player/data_controller.h"
#include "engine/base/random.h"
#include "services/analytics/qbx_controller.h"

namespace pan {

const ItemData& DataController::ItemOf(int itemId) const {
  // Static, because the caller gets a reference: a local would be gone once the call returns. An
  // unknown id thus reads as an item with a cost and a unit price of -1.
  static const ItemData kUnknown{.cost = -1, .unitPrice = -1};
  const ItemData* item = GetItemDataById(itemId);
  return item ? *item : kUnknown;
}

Text DataController::GetItemUnlockMessage(int itemId) const {
  const ItemData* item = GetItemDataById(itemId);
  return item ? item->GetItemUnlockMessage() : Text();
}

std::vector<int> DataController::GetAllItemIds() const {
  std::vector<int> ids;
  for (const ItemData& item : itemsData.items) AddOnce(ids, item.id);
  return ids;
}

// Locked ids are dropped before the draw, so `Pick` is not called on an empty list. With nothing
// unlocked the result is 0, which callers must not take for a drawn item.
int DataController::GetRandomItemId() const {
  std::vector<int> ids = GetAllItemIds();
  std::erase_if(ids, [this](int id) { return !IsItemUnlocked(id); });
  if (!ids.empty()) return Random::Game().Pick(ids);
  Log::Warning("no item is unlocked yet");
  return 0;
}

void DataController::AddItem(int itemId, int amount) {
  QBXController::instance->LogResourceEarn(GetHighestLevel(GetHighestRestaurant()), std::to_string(itemId), "", amount);
  gameData.AddItem(itemId, amount);
}

void DataController::UseItem(int itemId, int amount) {
  // An unlimited period spares only the stock. The message and the spend log below still go out
  // with the full amount.
  if (!IsUnlimitedItem(itemId)) gameData.UseItem(itemId, amount);
  MessageManager::Send(msg::OnUseItem{.itemId = itemId});
  QBXController::instance->LogResourceSpend(GetHighestLevel(GetHighestRestaurant()), std::to_string(itemId), "source",
                                            amount);
}

bool DataController::IsUnlimitedItem(int itemId) {
  const std::optional<Unlimited> mode = UnlimitedModeOf(itemId);
  // An item without an unlimited mode stops at the first test, so the empty optional is not
  // dereferenced.
  return mode && PeriodOf(*mode).IsRunning();
}

void DataController::AddUnlimited(Unlimited kind, int minutes) {
  // The time is added before the restart, so the new countdown starts from the lengthened period.
  // Energy gets no countdown here, and `RestartCountdowns` leaves it out as well.
  PeriodOf(kind).Add(minutes);
  if (kind != Unlimited::Energy) RestartCountdown(kind);
}

void DataController::RestartCountdowns() {
  for (const Unlimited booster : {Unlimited::AntiOvercook, Unlimited::InstantCook, Unlimited::AutoServed}) {
    RestartCountdown(booster);
  }
}

void DataController::RestartCountdown(Unlimited booster) {
  // The old routine is stopped before its handle is replaced; otherwise two countdowns could
  // settle the same period.
  countdowns[booster].Stop();
  countdowns[booster] = StartRoutine(Countdown(booster));
}

Routine DataController::Countdown(Unlimited booster) {
  const UnlimitedPeriod period = PeriodOf(booster);
  // Settles at once and then after each real second. The routine ends when no seconds are left, so
  // time added later needs a new one, which `AddUnlimited` starts.
  while (period.seconds > 0) {
    period.Settle();
    co_await WaitReal(1);
  }
}

void DataController::AddCustomerSkin(int customerId) { AddOnce(gameData.customerCollection, customerId); }

bool DataController::HasUnlockCustomerSkin(int customerId) const {
  return Holds(gameData.customerCollection, customerId);
}

void DataController::AddAvatarToCollection(int avatarId) { AddOnce(gameData.avatarCollection, avatarId); }

bool DataController::HasUnlockAvatar(int avatarId) const { return Holds(gameData.avatarCollection, avatarId); }

}  // namespace pan
