#pragma once

#include <array>

#include "core/content/ads_records.h"
#include "core/panels/ui_view.h"

namespace pan {

class AdsRewardBtnController;
class Button;
class Image;
class Label;

/// The watch-ads track: a day's rewards in pages of five, of which each video pays the next.
class AdsRewardController final : public UIView {
 public:
  static constexpr int kCellsPerPage = AdsRewards::kCellsPerPage;

  AdsRewardController() : UIView({.closeDelay = 0.3, .clock = Clock::Game}) {}

  void OnClickClaim();
  HANDLERS(OnClickClaim)

  void OnEarnReward();
  /// The track pays here, once the ad is out of the way.
  void OnCloseAds();
  /// Appends the rewards of that page.
  void GetAdsDataByProgress(int page);
  void SetupData();

 private:
  void OnStart() override;
  void RestartCountdown();
  Routine Countdown();

  std::vector<CookingReward> cookingRewards;
  int adsRewardProgress = 0;
  int receivedAdsProgress = 0;
  bool isWatchedAds = false;

  std::string adsName = "ads_reward_daily";
  std::array<Ref<AdsRewardBtnController>, kCellsPerPage> AdsRewardPanel;
  Ref<Image> progress;
  /// These line up with the cell that the next video pays.
  std::vector<Ref<Node>> nextMarks;
  Ref<Button> watchBtn;
  Ref<Label> rewardTimeText;
  Ref<Node> timeLeftGo;
  FIELDS(adsName, AdsRewardPanel, progress, nextMarks, watchBtn, rewardTimeText, timeLeftGo)
};

}  // namespace pan
