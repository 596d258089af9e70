#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/content/ads_records.h"
#include "core/content/config_records.h"
#include "core/content/event_data.h"
#include "core/keeper.h"
#include "core/player/player_tier.h"

namespace pan {

/// How players are sorted into paying classes, and what advertising each class gets.
struct PlayerClassifyData {
  static constexpr int kPayingClasses = 10;

  /// The purchase total from which a payer is offered the largest packs.
  float moneyThreshold = 5.99f;
  /// The keys that lift a non-payer to class 1 and to class 2.
  std::array<int, 2> keyThresholds{10, 70};
  std::vector<AdsSettings> adsSettingsCollection;
  std::vector<AdsFullCondition> adsFullConditions;

  FIELDS(moneyThreshold, keyThresholds, adsSettingsCollection, adsFullConditions)
};

/// Keeps the player's tier, which sets how hard levels are, and paying class, which selects advertising and offers;
/// also the small remote switches that go with them.
class PlayerClassifyController : public Keeper<PlayerClassifyController> {
 public:
  /// The purchase total from which there are no interstitials.
  static constexpr float REQUIRE_IAP_VALUE = 2.9f;

  /// The levels won and lost in this run.
  int winCount = 0;
  int loseCount = 0;

  PlayerClassifyData playerClassifyData;
  ShopRewardRubyData shopRewardRubyData;
  NewUpdateData newUpdateData;
  LuckyNumberData luckyNumberData;
  EventData eventData;
  SalePackData salePackData;
  CheckInternetConfigData checkInternetConfigData;
  IsIosReviewAndIconAds isIosReviewAndIconAds;

  /// Reads the records above and sets up advertising.
  void LoadData();

  /// Always normal in the first restaurant.
  PlayerTier GetPlayerTier() const;
  /// Once for each finished level. Results in the first restaurant do not move the tier.
  void SaveGameResult(bool gameResult, bool isUseItem);

  /// The paying class, worked out on first use: 0 to 2 for non-payers by their keys, 3 to 9 by the purchase total.
  int GetPlayerClassifyLevel();
  void UpdatePlayerClassifyLevel();
  void SetPlayerClassifyLevel(int level) { playerclassifyLevel = level; }
  /// The same on the coarser scale of the sale packs, 0 to 3.
  int GetPlayerClassifyLevelForPack() const;

  AdsSettings GetAdsSettings();
  AdsFullCondition GetAdsFullCondition();
  /// Whether the player has paid for the removal of advertising.
  bool IsPassRemoveAdsRequirement() const;

 private:
  std::optional<int> playerclassifyLevel;
};

}  // namespace pan
