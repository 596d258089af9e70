#pragma once

namespace pan {

/// Makes the keepers of the player's data and of the features' content, and connects them.
void WirePlayerData();

}  // namespace pan
