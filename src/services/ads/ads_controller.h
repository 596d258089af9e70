#pragma once

#include <optional>
#include <string>

#include "core/keeper.h"
#include "services/ads/ads_data.h"
#include "services/ads/ads_interface.h"

namespace pan {

/// The moment at which a screen asks for an interstitial. Each has a counter of its own.
enum class InterstitialTrigger { Pause, Win, Lose };

/// Decides whether an ad may be offered, and shows it. Every screen goes through here.
class AdsController final : public Keeper<AdsController> {
 public:
  static Ref<AdsController> Instance() { return instance; }

  /// Takes on the rules of the player's paying class.
  void InitAds();

  // Rewarded ads

  /// Whether the placement is within its quota and past its cooldown.
  bool CanShowAds(const std::string& adsName) { return adsDataCollection.CanShowAds(adsName); }
  void OnWatchAdsCompleted(const std::string& adsName);
  void ResetAdsCount(const std::string& adsName) { adsDataCollection.ResetAdsCount(adsName); }
  /// In whole minutes, and never 0.
  int GetAdsCooldown(const std::string& adsName) { return adsDataCollection.GetAdsCooldown(adsName); }
  AdsSetting GetAdsSettingByName(const std::string& name) const;
  /// Whether the player has come far enough to be offered videos, not whether one is loaded.
  bool IsRewardVideoAdsReady();
  /// With no ad loaded it returns false and nothing is called back. Otherwise `onAdClosed` always runs, after the
  /// reward if there is one. Both run in a later frame, so they hold a `Ref` to what they use; see `WhileAlive`.
  bool ShowVideoReward(AdCallback onUserEarnedReward, AdCallback onAdClosed, const std::string& locationShow);

  // Interstitials

  /// Asking counts towards the trigger's turn.
  bool CanShowIntersAds(int chap, int Level, InterstitialTrigger type);
  /// `onIntersAdsClosed` runs exactly once: at once when no ad is loaded.
  void ShowInterstitial(AdCallback onIntersAdsClosed, const std::string& locationShow);
  /// Makes the next interstitial wait as if one had just been shown.
  void ResetTimeStamp() { timeStamp = Time::Now(); }

 private:
  void OnTakeCharge() override;
  bool IsTriggersTurn(InterstitialTrigger type);

  std::vector<AdsSetting> adsSettings;
  AdsDataCollection adsDataCollection;
  std::optional<AdsFullCondition> adsFullCondition;
  // The requests refused since each trigger last had its turn.
  int AdsFullConditionWinCount = 0;
  int AdsFullConditionFailCount = 0;
  int AdsFullConditionPauseCount = 0;
  /// The game time of the last interstitial.
  double timeStamp = -1000;
  bool isPassLevel13 = false;
};

}  // namespace pan
