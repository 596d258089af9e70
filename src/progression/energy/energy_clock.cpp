/*
 * Turns the time since the player's energy stamp into whole units of energy. CreditEnergy moves
 * the stamp on by just the units it pays, which keeps the time already spent on the next one.
 */
#include "progression/energy/energy_clock.h"

#include "core/player/data_controller.h"
#include "core/saturating.h"

namespace pan {
namespace {

double SecondsIntoUnit() { return TimeStamp::UtcNow() - DataController::instance->EnergyTimeStamp(); }

}  // namespace

int CalculateGainEnergy() {
  return std::min(SaturatingInt(SecondsIntoUnit() / ENERGY_REPLENISH_TIME), DataController::MaxEnergy());
}

void CreditEnergy() {
  DataController& data = *DataController::instance;
  const double units = CalculateGainEnergy();
  // The stamp goes first, because an overflowing bar restarts it.
  data.SetEnergyTimeStamp(data.EnergyTimeStamp() + units * ENERGY_REPLENISH_TIME);
  data.SetEnergy(SaturatingAdd(data.Energy(), units));
}

int AdvanceEnergyClock() {
  // A stamp more than one unit in the future, as after the clock was set back, would stall the
  // energy, so it restarts from now.
  if (SecondsIntoUnit() < -ENERGY_REPLENISH_TIME) DataController::instance->SetEnergyTimeStamp(TimeStamp::UtcNow());
  if (SecondsIntoUnit() >= ENERGY_REPLENISH_TIME) CreditEnergy();
  return std::max(SaturatingInt(ENERGY_REPLENISH_TIME - SecondsIntoUnit()), 0);
}

}  // namespace pan
