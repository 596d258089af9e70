#pragma once

namespace pan::samples {

/// Starts the SDK without logging in, which the hub does by hand, and opens the hub. The samples delete preferences,
/// so never run them on a player's data folder.
void StartSamples();

}  // namespace pan::samples
