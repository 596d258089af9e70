/// The preference keys through which a level's end speaks to the menus and tutorials.
#pragma once

#include "engine/data/preferences.h"

namespace pan::prefs {

/// 1 after two losses running on one level: the menu then opens on the upgrades.
inline const IntPref kCanShowUpgrade{"CanShowUpgrade"};
/// 1 when the ice-cream tutorial is due.
inline const IntPref kIsIceTut{"Is_Ice_Tut"};

/// 1 when the main menu has pass points, or hearts, to fly to their event; and how many hearts.
inline const IntPref kCanCollectPass{"CanCollect_Pass"};
inline const IntPref kCanCollectHeart{"CanCollect_Heart"};
inline const IntPref kCanCollectHeart2{"CanCollect_Heart_2"};
inline const IntPref kTotalHeartCache{"Total_Heart_Cache"};
/// 1 once the player's own time in the event pass is over.
inline const IntPref kEventPassSwitchedOff{"EP_Set_Active_False"};

/// 1 once the main menu has announced that the piggy bank is full.
inline const IntPref kOpenFullPiggy{"open_full_piggy"};
/// Where a shop was last opened, for the report of a purchase.
inline const StringPref kShopLocation{"shop_loaction"};

}  // namespace pan::prefs
