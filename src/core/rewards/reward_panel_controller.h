#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/content/item_data.h"
#include "core/panels/ui_view.h"
#include "engine/scene/template.h"

namespace pan {

class Button;

/// What the reward popup is to hand over. Unlimited rewards are in minutes.
struct RewardOffer {
  int goldAmount = 0;
  int rubyAmount = 0;
  int unlimitEnergyTime = 0;
  /// Any `ItemId` or `RewardId`, each with its amount.
  std::vector<int> itemIds;
  std::vector<int> itemAmounts;
  /// Whether a video may double it, and the placement that the video counts against.
  bool canDouble = false;
  std::string adsName;
  /// Runs once, after the claim, to move the menu on. A game that quits with the popup open never runs it: whatever
  /// records the reward as given belongs in `onGranted`.
  std::function<void()> closeCallBack;
  /// Marks the reward as given. It runs as the reward is granted, however the popup ends, and is saved with it.
  std::function<void()> onGranted;
  bool isRemoveAds = false;
  int unlimitAntiOverCook = 0;
  int unlimitInstantCook = 0;
  int unlimitAutoServed = 0;
};

/// The popup through which the menu and its features give rewards:
/// `RewardPanelController::instance->Init({.goldAmount = 50})`. Nothing is granted before the claim, and closing claims
/// too. Unless `onGranted` marks it, what it shows is promised as it opens, so a game killed before the claim pays it
/// at the next launch. The main menu holds the one copy, from the template "RewardPanel".
class RewardPanelController final : public UIView, public SingleInstance<RewardPanelController> {
 public:
  RewardPanelController()
      : UIView({.opensItself = false, .closeDelay = 0.2, .clock = Clock::Game, .afterClose = AfterClose::Hide}) {}

  /// Whatever the popup still held is granted first.
  void Init(RewardOffer offer);
  /// For a reward that is marked as given a moment before its `Init`: quitting in between grants it all the same, and
  /// so does the next launch after a kill. The popup promises what it shows by itself.
  void Promise(const RewardOffer& offer);
  bool IsShowingPanel() const { return rewardPanel->IsActiveSelf(); }
  /// What the popup hands over for the offer, as `RewardPromises` keeps it.
  static std::vector<Items> EntriesOf(const RewardOffer& offer);

  void OnClickClaim();
  void OnClickWatchAds();
  void OnEarnReward();
  void OnHide() override;
  /// Closes without claiming.
  void HidePopup() { Close(); }
  HANDLERS(OnClickClaim, OnClickWatchAds)

 private:
  void Awake() override;
  void OnApplicationQuit() override;
  void AddCells();
  void OfferDoubling(bool offered);
  Routine ClaimDoubled();
  void GrantAll();
  /// Returns whether an icon flies for it.
  bool Grant(Items entry);
  void FlyToShop(int itemId);

  Ref<Node> rewardPanel;
  /// Where the icons fly.
  Ref<Node> shopIcon;
  Ref<Node> topRewardLayer;
  Ref<Node> bottomRewardLayer;
  Ref<Button> claimBtn;
  /// Stands beside the video button.
  Ref<Button> claim1Btn;
  Ref<Button> videoRewardBtn;
  Template itemReward;
  Template itemEffectPrefabs;
  FIELDS(rewardPanel, shopIcon, topRewardLayer, bottomRewardLayer, claimBtn, claim1Btn, videoRewardBtn, itemReward,
         itemEffectPrefabs)

  std::string adsName;
  bool canClaimReward = false;
  int multiple = 1;
  std::vector<Items> tmpItemIds;
  std::function<void()> onGranted;
  /// The ids of the rewards promised before their `Init`, and that of the reward on show.
  std::vector<int> promised;
  int claimPromise = 0;
  std::vector<Ref<Node>> goList;
  /// That of the present opening, after those of any that it cut short.
  std::vector<std::function<void()>> claimCallbacks;
};

}  // namespace pan
