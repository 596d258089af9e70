#pragma once

namespace pan {

/// Starts the SDK and the ad mediation and makes the long-lived controllers of this folder. Call it once, after the
/// core's own have been made and before the first scene loads.
void StartServices();

}  // namespace pan
