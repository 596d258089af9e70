/// The preference keys of the player's data.
#pragma once

#include "engine/data/preferences.h"

namespace pan {

/// The values of `prefs::kLoginType`.
struct LoginType {
  static constexpr int kSocial = 1;
  static constexpr int kNone = 2;
  static constexpr int kPlatform = 3;
};

constexpr int kStartingMaxEnergy = 5;

namespace prefs {

inline const IntPref kLoginType{"LOGIN_TYPE", LoginType::kNone};
inline const IntPref kMaxEnergy{"MAX_ENERGY", kStartingMaxEnergy};

/// The label of the paying class.
inline const StringPref kPayingType{"paying_type", "f1"};
/// The name under which a save that could not be read is kept, until the player has been told.
inline const StringPref kSetAsideSave{"set_aside_save"};
/// The total of the player's purchases, which outlasts a reset of the save.
inline const FloatPref kUserIapValue{"user_iap_value"};
inline const IntPref kHasBuyIap{"Has_Buy_IAP"};
inline const IntPref kHasBuyRemoveAds{"Has_Buy_Remove_ads"};
/// The local day of the year to which the day's purchases belong.
inline const IntPref kDayOfYear{"day_of_year"};
inline const IntPref kTotalWatchedAds{"total_watched_ads"};

/// When the game was first started, in UTC.
inline const FloatPref kStartTimePlay{"Start_Time_Play"};
/// When the starter pack was first offered, in UTC.
inline const FloatPref kStarterPack{"starter_pack"};
inline const IntPref kHasBuyStarterPack{"has_buy_starter_pack"};

/// The rubies spent in the week that began at `kRubySpentTime`.
inline const IntPref kRubySpent{"ruby_spent"};
inline const FloatPref kRubySpentTime{"ruby_spent_time"};

/// 1 when the player wins a customer look; counts up as levels show it off.
inline const IntPref kShowOffSkin{"showoff_skin"};

// Copies of remote switches.
inline const StringPref kAbTesting{"ABtesting_data"};
inline const StringPref kShopIngameAbTest{"shop_ingame_abtest"};
inline const IntPref kWaveRubyValue{"wave_ruby_value"};
inline const StringPref kRateConfig{"rate_config", "1"};

/// When the current week of event restaurants 51 and 52 began, in UTC.
inline const FloatPref EVENT_TIME_STAMP{"event_time_stamp"};
inline const FloatPref EVENT_TIME_STAMP_2{"event_time_stamp_2"};

}  // namespace prefs
}  // namespace pan
