#pragma once

namespace pan {

/// Starts the ad mediation and makes the long-lived controllers of this folder. Call it once, after the SDK has
/// started and the core's controllers have been made, and before the first scene loads.
void StartServices();

}  // namespace pan
