/// The content that rules advertising.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/content/item_data.h"
#include "engine/base/fields.h"

namespace pan {

/// How often one rewarded placement may be watched.
struct AdsSetting {
  std::string adsName = "default";
  int adsQuota = 1;
  /// In seconds.
  int adsCooldown = 1800;

  FIELDS(adsName, adsQuota, adsCooldown)
};

/// The rewarded placements of one paying class.
struct AdsSettings {
  std::vector<AdsSetting> adsSettings;

  FIELDS(adsSettings)
};

/// When one paying class sees interstitials.
struct AdsFullCondition {
  /// In restaurants up to `Chap`, levels below `Level` get none.
  int Chap = 0;
  int Level = 0;
  /// The requests to let pass before one is shown; a `PauseCount` of -1 means never.
  int PauseCount = 0;
  int FailCount = 0;
  int WinCount = 0;
  /// The least seconds of game time between two.
  int TimeCheck = 0;

  FIELDS(Chap, Level, PauseCount, FailCount, WinCount, TimeCheck)
};

/// The rewards of the watch-ads track, five to a page.
struct AdsRewards {
  static constexpr int kCellsPerPage = 5;
  static constexpr int kPages = 4;

  std::vector<CookingReward> AdsReward;

  FIELDS(AdsReward)

  /// Why the track cannot be played from this table, or empty when it can: every page full, and every cell paying
  /// something. Rewards beyond the last page are never shown.
  std::string Fault() const;
};

/// Reads a track's table and throws its fault, so that a table from elsewhere that fails falls back to the shipped one.
AdsRewards ReadAdsRewards(std::string_view text);

struct IsIosReviewAndIconAds {
  bool ios_review_is_show_remove_ads_icon = true;

  FIELDS(ios_review_is_show_remove_ads_icon)
};

}  // namespace pan
