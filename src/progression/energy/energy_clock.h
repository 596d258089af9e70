/// How energy comes back with time. One stamp in the save marks the start of the unit that is on its way, and moves on
/// by exactly the time that was paid for, so no second counts twice.
#pragma once

namespace pan {

/// The seconds that one unit takes.
constexpr int ENERGY_REPLENISH_TIME = 1800;

/// The whole units since the stamp, at most a full bar. A clock that was set back makes it negative.
int CalculateGainEnergy();
/// Adds those units to the energy, and saves.
void CreditEnergy();
/// Credits what has come due, and starts the unit over if the clock is far behind. Returns the seconds to the next.
int AdvanceEnergyClock();

}  // namespace pan
