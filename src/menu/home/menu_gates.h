/// The levels that open the main menu's features, and what the menu remembers about them.
#pragma once

#include "core/content/level_id.h"
#include "engine/data/preferences.h"

namespace pan {

namespace prefs {

/// 1 once the lucky number has been introduced.
inline const IntPref kIsShowLuckyNumber{"IsShowLuckyNumber"};
/// Anything but 0 keeps the lucky number from being introduced.
inline const IntPref kLuckyNumber{"luckynumber"};
/// The local time at which the menu first opened, from which the sales are scheduled.
inline const FloatPref kSaleRuby7{"sale_ruby7"};
/// Both at 0 make the flash sale come anew.
inline const FloatPref kFlashSaleWaitTime{"fs_waittime"};
inline const FloatPref kFlashSale{"FLASH_SALE"};

}  // namespace prefs

namespace gates {

constexpr LevelId kUpgrades{1, 3};
constexpr LevelId kUpgradeAdvice{1, 7};
/// The daily reward offers itself at the app's start one level before it gets its button.
constexpr LevelId kDailyRewardAtEntry{1, 5};
constexpr LevelId kDailyReward{1, 6};
constexpr LevelId kGiftCode{1, 7};
constexpr LevelId kIceCreamTruck{1, 9};
constexpr LevelId kLuckyNumber{3, 3};

bool HaveUpgradesBegun();
/// Whether the player is past that level and has today's reward yet to claim.
bool IsDailyRewardDue(LevelId gate);

}  // namespace gates
}  // namespace pan
