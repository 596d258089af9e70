#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/keeper.h"
#include "sdk/analytics/qbx_analytics.h"

namespace pan {

/// What a redeemed gift code holds.
struct GiftPack {
  int RubyAmount = 0;
  int GoldAmount = 0;
  /// In minutes.
  int UnlimitedEnergyTime = 0;
  std::vector<int> ItemId;
  std::vector<int> ItemAmount;
  bool IsRemoveAds = false;
  FIELDS(RubyAmount, GoldAmount, UnlimitedEnergyTime, ItemId, ItemAmount, IsRemoveAds)
};

/// The bridge to the game-services SDK. It puts the game's terms into the SDK's, and adds the player's day group and
/// paying type to every log; a caller's own `group` and `userType` are not used. It also reports the store's purchases.
class QBXController final : public Keeper<QBXController> {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  /// "D0" to "D7", then "D8+".
  static std::string GetUserGroupDayPlayed();
  static std::string GetUserType();
  /// The level's number in the logs, counted through all chapters; 0 beyond the table.
  int LevelCountChange(int chapter, int id) const;

  void LevelLog(int chapter, int id, sdk::LevelTrackingStatus status, int duration, std::string_view group = {},
                std::string_view userType = {});
  void LogScene(const std::string& sceneName);
  void LogUserType(const std::string& userType);
  void LogResourceSpend(int targetLevel, const std::string& currency, const std::string& sourceDetail, int amount,
                        std::string_view itemname = {});
  void LogResourceEarn(int targetLevel, const std::string& currency, const std::string& sourceDetail, int amount);
  void AdsLogReward(int targetLevel, const std::string& adWhere, std::string_view group = {},
                    std::string_view userType = {});
  void AdsLogInterstitial(int targetLevel, const std::string& adWhere, std::string_view group = {},
                          std::string_view userType = {});
  void LogStartIAP(const std::string& orderId, const std::string& productName);
  void LogCompleteIAP(const std::string& orderId, const std::string& productName);
  void LogFailIAP(const std::string& orderId, const std::string& productName, int status);

  /// Success gives the JSON of a `GiftPack`, failure a message.
  void RedeemGiftCode(const std::string& nameGiftCode, TextCallback SuccessCallback, TextCallback FailCallback);

 private:
  void OnTakeCharge() override;

  /// The levels of each chapter as the reports have always counted them, which is not how many there are.
  std::vector<int> countLevelChap{0, 15, 30, 40, 40, 30, 30, 40, 40, 40, 30, 30, 40, 40, 30, 30, 30, 40};
  FIELDS(countLevelChap)
};

}  // namespace pan
