#pragma once

#include <fmt/format.h>

#include "engine/data/preferences.h"

namespace pan::prefs {

/// The US dollars earned since the last report of that many ads, as text.
inline StringPref CountRevenue(int ads) { return StringPref(fmt::format("CountRevenue{}", ads), "0"); }

}  // namespace pan::prefs
