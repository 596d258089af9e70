// Currencies, energy, purchases and the piggy bank.
#include "core/messages/message_manager.h"
#include "core/player/data_controller.h"
#include "core/prefs.h"
#include "core/saturating.h"

namespace pan {
namespace {

constexpr int kCheatRubies = 200;
constexpr int kHighestRank = DataController::RANK_BASE.size();
/// A player who has watched more ads than this since the last purchase is offered cheaper packs.
constexpr int kAdsThatLowerTheRank = 20;
// Each level has a capacity and a panel of its own, so a stored level beyond them reads as the last.
constexpr int kHighestPbLevel = 5;

void BookSpentRubies(int spent) {
  const double now = TimeStamp::UtcNow();
  if (prefs::kRubySpentTime.Has() && TimeStamp::Since(prefs::kRubySpentTime.Get(), now) < kSecondsPerWeek) {
    prefs::kRubySpent.Set(SaturatingAdd(prefs::kRubySpent.Get(), spent));
  } else {
    prefs::kRubySpent.Set(spent);
    prefs::kRubySpentTime.Set(TimeStamp::ToStored(now));
  }
}

}  // namespace

void DataController::SetGold(int value) {
  MessageManager::Send(msg::OnCoinChange{.change = SaturatingInt(1.0 * value - Gold())});
  gameData.gold = value;
  onDataChange.Emit();
}

void DataController::AddGold(int amount) { SetGold(SaturatingAdd(Gold(), amount)); }

void DataController::SetRuby(int value) {
  const int before = std::exchange(gameData.ruby, value);
  if (value < before) BookSpentRubies(SaturatingInt(1.0 * before - value));
  onDataChange.Emit();
}

void DataController::AddRuby(int amount) { SetRuby(SaturatingAdd(Ruby(), amount)); }

void DataController::CheatRuby() {
  AddRuby(kCheatRubies);
  SaveData();
}

void DataController::RemoveRuby() {
  SetRuby(std::max(Ruby(), kCheatRubies) - kCheatRubies);
  SaveData();
}

int DataController::MaxEnergy() { return std::max(prefs::kMaxEnergy.Get(), 0); }

void DataController::SetEnergy(int value) {
  const int cap = MaxEnergy();
  if (value > cap || (Energy() == cap && value == cap - 1)) gameData.energyTimeStamp = UtcNow();
  gameData.energy = std::clamp(value, 0, cap);
  SaveData();
}

void DataController::IncreaseOneEnergy() { gameData.energy = std::clamp(SaturatingAdd(Energy(), 1), 0, MaxEnergy()); }

// Each total gets the price on its own: the order desk undoes the part of a file that already held the order.
void DataController::AddPurchase(float price) {
  gameData.userIapValue += price;
  prefs::kUserIapValue.Set(prefs::kUserIapValue.Get() + price);
  SaveData();
}

void DataController::AddIapDaily(float value) {
  gameData.IapDaily += value;
  if (prefs::kTotalWatchedAds.Get() > kAdsThatLowerTheRank) {
    prefs::kTotalWatchedAds.Set(0);
    DeCreaseRank();
  }
  const auto earned =
      std::ranges::count_if(RANK_BASE, [this](float threshold) { return gameData.IapDaily >= threshold; });
  if (earned > Rank()) {
    SetRank(static_cast<int>(earned));
    gameData.IapDaily = 0;
  } else if (gameData.IapDaily > RANK_BASE.at(std::clamp(Rank(), 1, kHighestRank) - 1)) {
    InCreaseRank();
  }
  SaveData();
}

void DataController::InCreaseRank() {
  gameData.IapDaily = 0;
  MoveRank(1);
}

void DataController::MoveRank(int steps) { SetRank(std::clamp(SaturatingAdd(Rank(), steps), 0, kHighestRank)); }

int DataController::PbLevel() const { return std::clamp(gameData.pbLevel, 1, kHighestPbLevel); }

void DataController::SetPbLevel(int level) { gameData.pbLevel = std::clamp(level, 1, kHighestPbLevel); }

int DataController::PbStorageAt(int level) {
  return pbStorageMilestone.at(std::clamp<int>(level, 1, pbStorageMilestone.size()) - 1);
}

void DataController::SetPbRuby(int value) { gameData.pbRuby = std::clamp(value, 0, CurrentPbStorage()); }

double DataController::IceCreamTimeStamp() {
  if (gameData.IceCreamTimeStamp == 0) {
    gameData.IceCreamTimeStamp = UtcNow();
    gameData.IceCreamTimeDuration = 0;
  }
  return gameData.IceCreamTimeStamp;
}

int DataController::IceCreamDuration() {
  IceCreamTimeStamp();
  return gameData.IceCreamTimeDuration;
}

}  // namespace pan
