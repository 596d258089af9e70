/// The panel of a harvest event: the points on a bar with the three milestone boxes along it, the lives, the time left
/// of the player's own period, the first-time walk-through, the rules and a tooltip per milestone. When the points
/// reach the next milestone the panel claims it by itself: the bar fills, the box opens, the panel closes and the
/// reward popup pays.
#pragma once

#include <string_view>
#include <vector>

#include "core/panels/ui_view.h"
#include "core/time/countdown_tick.h"

namespace pan {

class Animator;
class Button;
class Harvest;
class HarvestEventController;
class Image;
class Label;
class MainMenuController;
class Slider;

/// What one milestone pays, over its box.
class HarvestTooltipsController final : public Component {
 public:
  /// A line shows only when it pays something; the rubies need both bounds above 0.
  void Init(int countRubyMin, int countRubyMax, int countEnergy, int itemId, int countItem);

 private:
  Ref<Image> imgItem;
  Ref<Node> goRuby;
  Ref<Node> goEnergy;
  Ref<Node> goItem;
  Ref<Label> txtCountRuby;
  Ref<Label> txtCountEnergy;
  Ref<Label> txtCountItem;
  FIELDS(imgItem, goRuby, goEnergy, goItem, txtCountRuby, txtCountEnergy, txtCountItem)
};

class HarvestPanelController : public UIView {
 public:
  void BTN_Claim_Reward();
  void BTN_Click_Tooltips(int index);
  void BTN_Click_CloseToolTips();
  void BTN_Click_OpenInfoLayer();
  void BTN_Click_CloseInfoLayer();
  void BTN_Click_GO();
  void BTN_Click_FirstTut0_DONE();
  void BTN_Click_FirstTut1_DONE();
  void BTN_Click_FirstLose_DONE();
  /// Does nothing while a milestone is being claimed.
  void OnHide() override;
  /// From the start of the fill up to the reward popup.
  bool IsClaiming() const { return isClaiming; }
  HANDLERS(BTN_Claim_Reward, BTN_Click_Tooltips, BTN_Click_CloseToolTips, BTN_Click_OpenInfoLayer,
           BTN_Click_CloseInfoLayer, BTN_Click_GO, BTN_Click_FirstTut0_DONE, BTN_Click_FirstTut1_DONE,
           BTN_Click_FirstLose_DONE)

 protected:
  struct Traits {
    Harvest& (*harvest)();
    Ref<HarvestEventController> (*button)();
    /// Added to the player's period when the panel opens after it ran out.
    double periodOnExpiry = 0;
    /// Before the fill starts, and between its end and the claim.
    double fillDelay = 0;
    /// Whether the claim waters the trees, which the reward waits for: boxes and reward come later then.
    bool waters = false;
    double boxesAt = 0;
    double rewardAt = 0;
    /// Whether points past the last milestone fill only the bar's last step.
    bool fillsLastStepToEnd = false;
    /// Whether the menu's popups go on once a claim's reward has been taken, as they do when the panel is closed.
    bool handsBackAfterClaim = false;
  };
  explicit HarvestPanelController(Traits traits) : traits(traits) {}

 private:
  void OnStart() override;
  void OnClose() override;
  void Update() override;
  void OnDestroy() override;

  Harvest& Data() const { return traits.harvest(); }
  void CheckClaimRewardPreCountLevel();
  void CheckImageBoxReward();
  void CheckImageBoxRewardClaim();
  void OpenBoxes(int count);
  /// The trees grow into `stage`, and with `thenIdle` sway there once grown.
  void PlayTrees(int stage, bool thenIdle);
  void OnTreeCue(std::string_view cue);
  Routine FillClaimRewardPreCountLevel();
  Routine ClaimReward();
  Routine WaterTrees();
  void PayMilestone();
  void SetRewarding(bool rewarding);

  Ref<Label> countDownText;
  std::vector<Ref<Label>> levelText;
  Ref<Slider> prgImg;
  std::vector<Ref<Node>> boxRewards;
  std::vector<Ref<Node>> spBoxReward;
  std::vector<Ref<Node>> spBoxRewardOpen;
  Ref<Button> btnGo;
  Ref<Button> btnClose;
  Ref<Button> btnInfo;
  std::vector<Ref<HarvestTooltipsController>> toolTips;
  /// Behind the tooltips while one shows: a tap beside it closes it.
  Ref<Node> tipCloser;
  Ref<Node> infoLayer;
  Ref<Node> firstLoseTutPrefab;
  Ref<Node> firstplayTutPrefab0;
  Ref<Node> firstplayTutPrefab1;
  /// Its skins "0" to "3" show the lives; the orange's also waters the trees with "action".
  Ref<Animator> skeWater;
  /// None for the pumpkin.
  std::vector<Ref<Animator>> skeTree;
  FIELDS(countDownText, levelText, prgImg, boxRewards, spBoxReward, spBoxRewardOpen, btnGo, btnClose, btnInfo, toolTips,
         tipCloser, infoLayer, firstLoseTutPrefab, firstplayTutPrefab0, firstplayTutPrefab1, skeWater, skeTree)

  Traits traits;
  float packTimeStamp = 0;
  CountdownTick tick;
  bool isDisplayMainMenuPanel = true;
  bool isClaiming = false;
  bool hasClaimStarted = false;
  bool hasExpired = false;
  /// The stage at which the trees sway once grown; 0 for none.
  int idleStage = 0;
  /// The menu whose popups wait while the claim runs.
  Ref<MainMenuController> rewardingMenu;
};

class OrangeHarvestPanelController final : public HarvestPanelController {
 public:
  OrangeHarvestPanelController();
};

class PumkinPanelController final : public HarvestPanelController {
 public:
  PumkinPanelController();
};

}  // namespace pan
