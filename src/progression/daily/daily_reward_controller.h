#pragma once

#include <string>
#include <vector>

#include "core/panels/ui_view.h"

namespace pan {

class Button;
class DailyBtnController;
class Label;
class MonthlyRewardButton;
class Slider;

/// The window of the weekly and the monthly track. Closing it lets the menu's popups go on.
class DailyRewardController final : public UIView {
 public:
  DailyRewardController() : UIView({.closeDelay = 0.2}) {}

  /// Whether the window has yet to be opened today.
  static bool CanClaimReward();

  /// Claims today's reward, if there is one.
  void Claim();
  HANDLERS(Claim)

 private:
  void OnOpen() override;
  void OnClose() override;
  void LoadDailyRewardData();
  void LoadMonthlyRewardData();
  void SetDailyBtns();
  void SetMonthlyProgress();
  Ref<DailyBtnController> RewardCanClaim() const;

  std::string adsName = "x2Daily";
  std::vector<Ref<DailyBtnController>> dailyRewardButtons;
  std::vector<Ref<MonthlyRewardButton>> monthlyRewardButtons;
  Ref<Label> monthlyRewardTxt;
  Ref<Slider> monthlyRewardSlider;
  Ref<Button> claimBtn;
  FIELDS(adsName, dailyRewardButtons, monthlyRewardButtons, monthlyRewardTxt, monthlyRewardSlider, claimBtn)
};

}  // namespace pan
