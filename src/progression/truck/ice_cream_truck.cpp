/*
 * Keeps the truck's wait as two stored values, the seconds left and the moment up to which they
 * have been counted. Settling moves both on together, while a claim or an upgrade sets both anew
 * from the current level.
 */
#include "progression/truck/ice_cream_truck.h"

#include "core/content/item_ids.h"
#include "core/player/data_controller.h"
#include "services/analytics/api_controller.h"

namespace pan {
namespace {

DataController& Data() { return *DataController::instance; }

}  // namespace

bool IceCreamTruck::IsUnlocked() { return Data().IsItemUnlocked(ItemId::kIceCream); }

int IceCreamTruck::Level() { return std::clamp(Data().gameData.IceCreamLevel, 0, kTopLevel); }

int IceCreamTruck::Stock() { return Data().GetItemQuantity(ItemId::kIceCream); }

int IceCreamTruck::Settle() {
  const double stamp = Data().IceCreamTimeStamp();
  // With 100 seconds left and a stamp 30.6 seconds old, 70 remain and the stamp moves on by 30.
  const int passed = TimeStamp::SecondsSince(stamp);
  Data().SetIceCreamDuration(std::max(Data().IceCreamDuration(), 0) - passed);
  // The fraction of a second is left for the next time, and a clock that was set back is followed.
  Data().gameData.IceCreamTimeStamp = std::min(stamp + passed, TimeStamp::UtcNow());
  return Data().IceCreamDuration();
}

bool IceCreamTruck::Claim() {
  if (Settle() > 0) return false;
  // Clamping the stock keeps the room from going negative: of 20 places, 18 taken leave 2 and 25
  // taken leave 0. What does not fit of the batch is lost.
  const int room = Current().storage - std::clamp(Stock(), 0, Current().storage);
  Data().AddItem(ItemId::kIceCream, std::min(Current().batch, room));
  RestartWait();
  return true;
}

bool IceCreamTruck::Upgrade() {
  const int cost = Current().upgradeCost;
  if (Level() == kTopLevel || Data().Ruby() < cost) return false;
  Data().AddRuby(-cost);
  APIController::instance->LogEventSpentRuby(cost, "upgrade_icecream");
  Data().gameData.IceCreamLevel = Level() + 1;
  // Must follow the new level, whose wait it reads: the step from level 0 to 1 starts 13500
  // seconds, not 14400.
  RestartWait();
  return true;
}

void IceCreamTruck::RestartWait() {
  Data().SetIceCreamDuration(Current().waitSeconds);
  Data().gameData.IceCreamTimeStamp = TimeStamp::UtcNow();
}

}  // namespace pan
