#pragma once

#include "engine/data/value.h"

namespace pan::lab {

/// `panmelody-lab campaign`: a fresh install, played by taps through the real menus until restaurant `until` is
/// complete. It moves the clock only to wait for energy and upgrades, and restarts the game every few levels.
Value PlayCampaign(int until, uint64_t seed);

}  // namespace pan::lab
