#pragma once

#include <functional>
#include <string>

#include "core/keeper.h"
#include "platform/analytics.h"
#include "services/analytics/backend_records.h"

namespace pan {

struct AdInfo;
struct HttpResponse;

/// The game's voice to the outside: the client of its own backend, and one operation for each thing worth reporting,
/// which decides what goes to analytics, to attribution and to the SDK. Nothing is retried or reported back.
class APIController final : public Keeper<APIController> {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  // The backend

  bool IsLoggedIn() const;
  void Login();
  void LogLevelStart(const LevelTracking& levelTracking);
  void LogFirstWin(const FirstWinTracking& firstWinTracking);
  void LogMessage(const IapMessageLog& message);
  /// Unless forced, the request is dropped while there is no token.
  void PostRequest(std::string jsonRequest, const std::string& apiUrl, bool force = false,
                   TextCallback successCallback = {}, TextCallback errorCallback = {});

  // Levels and tutorials

  void LogEventLevelStart(const std::string& levelName);
  void LogEventWinLevel(const std::string& levelName);
  void LogEventLoseLevel(const std::string& levelName);
  void LogEventQuitLevel(const std::string& levelName);
  void LogEventUseItem(const std::string& itemName, const std::string& levelName);
  void LogEventCompleteLV1D1();
  void LogEventBeginTut();
  void LogEventCompleteTut();
  void LogEventOpenRewardMilestone(const std::string& source);

  // Currencies and certificates, which a test user does not report

  void LogEventSpentRuby(int rubyAmount, const std::string& source);
  void LogEventSpentGold(int goldAmount, const std::string& source);
  void LogEventEarnGold(int goldAmount, const std::string& source);
  void LogEventEarnRuby(int rubyAmount, const std::string& source);
  void LogEventCertificateTracking(const std::string& certificate, int chapter);
  void LogEventCertiAction(const std::string& action, int chapter);

  // Offers and live events

  void LogEventPiggyBankTracking(int level, int ruby);
  void LogEventHalloween(const std::string& userType, const std::string& source, const std::string& iapId);
  void LogGameEventClick(const std::string& eventName);
  void LogGameEventAction(const std::string& eventName);
  void LogEventPass(const std::string& value);
  void LogEventPassReward(const std::string& value);
  void LogEventPassRewardGolden(const std::string& value);
  void LogChristmasNightUserClickBuy(const std::string& source, const std::string& level);
  void LogChristmasNightUserBuySuccess(const std::string& level);
  void LogChristmasNightClaimFreeItemLevel(const std::string& source);
  void LogChristmasNightClaimVipItemLevel(const std::string& source);
  void LogEasterDayPassUserClickBuy(const std::string& source, const std::string& level);
  void LogEasterDayPassUserBuySuccess(const std::string& level);
  void LogEasterDayPassClaimFreeItemLevel(const std::string& source);
  void LogEasterDayPassClaimVipItemLevel(const std::string& source);

  // Ads

  void LogEventShowAds(const std::string& adsName);
  void LogEventViewAds(const std::string& adsName);
  void AdsReward(const std::string& value);
  void AdsInterLoad(const std::string& value);
  void AdsInterShow(const std::string& value);
  void AdsInterShowFail(const std::string& errormsg, const std::string& level);
  void AdsInterClick(const std::string& value);
  /// Each also clears the revenue sum that it reports.
  void LogEventWatchAds3(const AdInfo& adInfo, double revenue) { LogEventWatchAds(3, adInfo, revenue); }
  void LogEventWatchAds5(const AdInfo& adInfo, double revenue) { LogEventWatchAds(5, adInfo, revenue); }
  void LogEventWatchAds7(const AdInfo& adInfo, double revenue) { LogEventWatchAds(7, adInfo, revenue); }

  // Attribution

  /// The token that the settings give the event of that name ("Complete_l1_d1"); empty when they give none.
  static std::string EventToken(const std::string& name);
  void TrackEventAdjust(const std::string& eventToken, const std::string& levelName);
  void LogEventAdjust_ShowAdFull_count();
  void LogEventAdjust_ShowAdReward_count();
  void LogEventAdInter();
  void LogEventAdReward();
  void LogEventCompleteLevel_First_24H(const std::string& eventToken, const std::string& levelName);
  void TrackEventAdsJustByLevelLinear();
  void LogEventAdjustRetention();

  // User properties and retention

  void SetProperty(const std::string& name, const std::string& value);
  /// Counts today as a day played, if it is a new one.
  void SetUserProperty();
  /// The days played after the day of the installation.
  static int GetDayRetention();
  /// Whether less than a day has passed since the game was first started.
  static bool IsFirstDayOfPlay();
  /// Counted from the first retention check instead, so that day-one events agree with the retention days reported.
  bool IsWithinFirst24Hours() const;

  // Milestones that the game announces and no service is told of

  void LogEventCompleteLv8D1() {}
  void LogEventCompleteLv12() {}
  void LogEventCompleteLV12D1() {}
  void LogEventBuyStarterPack() {}
  void LogEventBuyStarterPackAfLv12() {}
  void LogEventBuyPiggyBank() {}
  void LogEventReward13() {}
  void LogEventReward10IAP() {}
  void LogEventReward5D1() {}
  void LogEventAdInter5() {}
  void LogEventAdInter6D1() {}
  void LogEventAdInter8D1() {}
  /// Only brings the save's highest restaurant up to date.
  void LogEventUnlockRes(const std::string& nameEvent);

 private:
  void Start() override;

  void LogEventWatchAds(int count, const AdInfo& adInfo, double revenue);
  void LogSoon(std::string name, Analytics::Parameters parameters);
  void CountRetentionDay();

  int retryCount = 3;
};

}  // namespace pan
