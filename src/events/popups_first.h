/// Whether the menu owes the player another popup that goes before an event's own after a level: the pumpkin's
/// milestones and the hearts' tiers wait for it.
#pragma once

#include "engine/data/preferences.h"

namespace pan {

namespace prefs {
/// 1 once an event has stood back for the full piggy bank, and for the starter pack after level 1-12.
inline const IntPref kIsShowFullPiggy{"isShowFullPiggy"};
inline const IntPref kStarterPackOpen{"starter_pack_open"};
}  // namespace prefs

/// In order: the full piggy bank not yet announced, once; the starter pack after level 1-12 for a player who has
/// never bought nor been offered it, once; the ice-cream lesson while it is due. Each of the first two marks itself
/// as given way to, so that it holds an event back only once per player.
bool AnotherPopupGoesFirst();

}  // namespace pan
