/// The quest panel and its rows.
#pragma once

#include <string>

#include "core/panels/ui_view.h"

namespace pan {

class Button;
class Image;
class Label;
class Slider;

/// One quest of the set, with the means to claim or swap it.
class QuestElementController final : public Component {
 public:
  static constexpr int kSwapPrice = 5;

  void UpdateElementDetail();
  void OnClickClaim();
  void OnClickAdsRefresh();
  void OnClickRubyRefresh();
  HANDLERS(OnClickClaim, OnClickAdsRefresh, OnClickRubyRefresh)

 private:
  void Start() override { UpdateElementDetail(); }
  void OnEarnReward();
  void ShowSwap();

  int questIndex = 0;
  std::string adsName = "default";
  Ref<Image> icon;
  Ref<Label> tittle;
  Ref<Label> description;
  Ref<Label> progressText;
  Ref<Label> rewardText;
  Ref<Label> swapPrice;
  Ref<Slider> progressBar;
  Ref<Node> claimBtn;
  Ref<Button> adsRefreshBtn;
  Ref<Button> rubyRefreshBtn;
  Ref<Node> tickIcon;
  Ref<Animator> animator;
  Sound swapAudio{"ui/whoosh"};
  FIELDS(questIndex, adsName, icon, tittle, description, progressText, rewardText, swapPrice, progressBar, claimBtn,
         adsRefreshBtn, rubyRefreshBtn, tickIcon, animator, swapAudio)
};

/// The three rows, the time that the set has left, and the chest that opens once all three are claimed. It stays off
/// the back stack, so the menu's gold counter is there for the claims to fly to.
class QuestPanelController final : public UIView {
 public:
  QuestPanelController() : UIView({.stacks = false, .closeDelay = 0.2}) {}

  void UpdatePanelDisplay();
  /// The chest.
  void OnClickClaim();
  void OnClickClose() { Close(); }
  HANDLERS(OnClickClaim, OnClickClose)

 private:
  void OnOpen() override;
  Routine CountDown();

  Ref<Label> questTittle;
  Ref<Label> countDownText;
  Ref<Label> questProgressText;
  Ref<Slider> progressMask;
  Ref<Node> claimBtn;
  Ref<Node> tick;
  Ref<Node> guideText;
  Ref<Animator> giftBox;
  FIELDS(questTittle, countDownText, questProgressText, progressMask, claimBtn, tick, guideText, giftBox)
};

}  // namespace pan
