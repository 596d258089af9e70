/*
 * Runs a harvest's panel, from placing its milestones to handing over a reward. When OnStart finds
 * a milestone waiting, isClaiming locks the panel while one routine fills the bar and a second
 * opens the box. PayMilestone then closes the panel and starts the reward popup, whose callbacks
 * record the claim and refresh the menu button. The menu is marked as rewarding from the fill
 * until the box opens, and its popup chain resumes as the panel or the popup closes.
 */
#include "events/harvest/harvest_panel.h"

#include <algorithm>
#include <string>

#include "core/rewards/reward_panel_controller.h"
#include "core/time/time_stamp.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "events/event_countdown.h"
#include "events/harvest/harvest_button.h"
#include "events/harvest/harvest_data_controllers.h"
#include "menu/home/main_menu_controller.h"
#include "services/analytics/api_controller.h"

namespace pan {

REGISTER_COMPONENT(HarvestTooltipsController, Component);
REGISTER_COMPONENT(HarvestPanelController, UIView);
REGISTER_COMPONENT(OrangeHarvestPanelController, HarvestPanelController);
REGISTER_COMPONENT(PumkinPanelController, HarvestPanelController);

namespace {

/// The bar rises by this share of its length each second of the fill.
constexpr float kFillSpeed = 0.35f;
/// Where the watering can pours, in the garden's space: above the middle tree.
constexpr Vec2 kWateringPlace{-292, 12};
// Seconds the can takes to reach that place.
constexpr float kCanFlight = 1;
/// From the can's first drop to the trees' growth.
constexpr double kGrowthAfterPouring = 1.3;
/// The trees' last stage, which they keep once every milestone is claimed.
constexpr int kFullGrown = 4;
/// The box of the milestone that waits swells to this and back, each way in half a second.
constexpr float kPulseScale = 1.2f;
constexpr float kPulseHalf = 0.5f;

double LocalNow() { return TimeStamp::LocalNow(); }

Ref<HarvestEventController> OrangeButton() { return FindComponent<OrangeHarvestEventController>(); }
Ref<HarvestEventController> PumpkinButton() { return FindComponent<PumkinEventController>(); }
Harvest& Orange() { return *OrangeHarvestDataController::instance; }
Harvest& Pumpkin() { return *PumkinDataController::instance; }

/// The item pictures that a tooltip can show.
constexpr int kPicturedItems[] = {100000, 110000, 120000, 100100, 100200, 100300, 101000, 102000, 130000};

}  // namespace

void HarvestTooltipsController::Init(int countRubyMin, int countRubyMax, int countEnergy, int itemId, int countItem) {
  goRuby->SetActive(countRubyMin > 0 && countRubyMax > 0);
  goEnergy->SetActive(countEnergy > 0);
  goItem->SetActive(countItem > 0);
  // An id outside the list leaves the picture as it was. Whether the item shows at all depends on
  // its count alone, as rubies show only when both ends of their range are above 0.
  if (std::ranges::find(kPicturedItems, itemId) != std::end(kPicturedItems)) {
    imgItem->picture = Picture("kit/items:" + std::to_string(itemId));
  }
  txtCountRuby->SetText(std::to_string(countRubyMin) + "-" + std::to_string(countRubyMax));
  txtCountEnergy->SetText("x" + std::to_string(countEnergy));
  txtCountItem->SetText("x" + std::to_string(countItem));
}

OrangeHarvestPanelController::OrangeHarvestPanelController()
    : HarvestPanelController({.harvest = Orange,
                              .button = OrangeButton,
                              .periodOnExpiry = 172800,
                              .fillDelay = 2,
                              .waters = true,
                              .boxesAt = 4,
                              .rewardAt = 4.5}) {}

// Nothing is watered here, so the box opens after 1 second and the reward follows half a second
// later. The popup's closing, not the panel's, then resumes the menu's popups.
PumkinPanelController::PumkinPanelController()
    : HarvestPanelController({.harvest = Pumpkin,
                              .button = PumpkinButton,
                              .periodOnExpiry = 1728000,
                              .fillDelay = 1,
                              .boxesAt = 1,
                              .rewardAt = 1.5,
                              .fillsLastStepToEnd = true,
                              .handsBackAfterClaim = true}) {}

void HarvestPanelController::OnStart() {
  Harvest& data = Data();
  const FloatPref hash = data.hash;
  if (TimeStamp::Until(hash.Get(), LocalNow()) <= 0)
    hash.Set(TimeStamp::ToStoredEnd(hash.Get() + traits.periodOnExpiry));
  firstLoseTutPrefab->SetActive(data.firstLose.Get() == Harvest::kTutorialDue);
  if (data.firstTutorial.Get() == Harvest::kTutorialDue) {
    for (const Ref<Node>& open : spBoxRewardOpen) open->SetActive(false);
    firstplayTutPrefab0->SetActive(true);
  }
  // Read only now, since the stored end may have been moved above. Update closes the panel once
  // this copy lies in the past.
  packTimeStamp = hash.Get();
  btnGo->node.SetActive(true);

  // The content may hold more milestones than the scene has boxes, so the smaller number wins.
  // Empty content still counts as three, which is why a null milestone is skipped below.
  const int count = std::min(data.MilestoneCount(), static_cast<int>(boxRewards.size()));
  for (int i = 0; i < count; ++i) {
    const HarvestMilestone* milestone = data.GetMilestone(i);
    if (!milestone) continue;
    levelText.at(i)->SetText(std::to_string(milestone->levelCount));
    Node& box = *boxRewards[i];
    // A milestone at 8 points stands at 8/16 of the bar's 720 units, so at x = 360.
    box.SetPosition(box.position.WithX(Harvest::BarShare(milestone->levelCount) * Harvest::kBarLength));
  }
  // One tree's cue speaks for all of them, so that the idle animation is started once and not
  // again for each tree. Connected before PlayTrees, so that no cue is missed.
  if (!skeTree.empty()) skeTree.front()->cued.Connect(*this, [this](std::string_view cue) { OnTreeCue(cue); });
  const int claimed = data.claimReward.Get();
  // The stage is one above the milestones claimed: none plays stage 1, two play stage 3, and three
  // or more stay at 4. With the closing state's count of 4, no idle animation follows.
  PlayTrees(std::min(claimed + 1, kFullGrown), claimed < kFullGrown);
  CheckClaimRewardPreCountLevel();
  if (const Ref<MainMenuController> menu = FindComponent<MainMenuController>()) menu->isOpenEventPanel = true;
  skeWater->SetSkin(std::to_string(data.lives.Get()));
}

void HarvestPanelController::PlayTrees(int stage, bool thenIdle) {
  // Set before the animations start, so that the cue ending them finds the new stage; 0 tells
  // OnTreeCue to start no idle animation.
  idleStage = thenIdle ? stage : 0;
  for (const Ref<Animator>& tree : skeTree) tree->Play("lvlup" + std::to_string(stage), {.loop = false});
}

void HarvestPanelController::OnTreeCue(std::string_view cue) {
  // A growth ends on its "idle" cue, and the trees then sway at the stage that they reached.
  if (cue != "idle" || idleStage == 0) return;
  for (const Ref<Animator>& tree : skeTree) tree->Play("idle_lv" + std::to_string(idleStage), {.loop = true});
}

void HarvestPanelController::CheckClaimRewardPreCountLevel() {
  Harvest& data = Data();
  const std::optional<int> waiting = data.WaitingMilestone();
  if (!waiting) {
    prgImg->SetValue(Harvest::BarShare(data.points.Get()));
    CheckImageBoxReward();
    return;
  }
  // From here the panel leads to the claim by itself. The buttons are taken away, and isClaiming
  // makes OnHide and BTN_Click_GO do nothing until PayMilestone or expiry clears it.
  btnGo->node.SetActive(false);
  btnClose->SetInteractable(false);
  btnInfo->SetInteractable(false);
  isClaiming = true;
  StartRoutine(FillClaimRewardPreCountLevel());
  Node& box = *boxRewards.at(*waiting);
  // CheckImageBoxRewardClaim must end this tween and reset the scale, or the box could stay
  // swollen.
  Tween::Scale(box, kPulseScale, kPulseHalf).PingPong().On(Clock::Real);
}

void HarvestPanelController::SetRewarding(bool rewarding) {
  // The menu found at the start is kept, so that the same one is released. An empty Ref means that
  // nothing is held, which OnDestroy relies on, and a second release does nothing.
  if (rewarding) rewardingMenu = FindComponent<MainMenuController>();
  if (rewardingMenu) rewardingMenu->isRewarding = rewarding;
  if (!rewarding) rewardingMenu = nullptr;
}

Routine HarvestPanelController::FillClaimRewardPreCountLevel() {
  co_await WaitReal(traits.fillDelay);
  SetRewarding(true);
  // Read after the delay, while the milestone is still unrecorded. At 8 points the bar goes from
  // 7/16 to 8/16.
  const Harvest::Fill fill = Data().ClaimFill(traits.fillsLastStepToEnd);
  prgImg->SetValue(fill.from);
  CheckImageBoxReward();
  // The bar keeps within its range, so a target beyond its end would never be reached.
  while (prgImg->Value() < fill.to) {
    co_await NextFrame();
    // Capped at the target, so a slow frame cannot overshoot it. One point's step, 0.0625 of the
    // bar, takes about 0.18 seconds at this speed.
    prgImg->SetValue(std::min(fill.to, prgImg->Value() + kFillSpeed * Time::Delta(Clock::Real)));
  }
  co_await WaitReal(traits.fillDelay);
  BTN_Claim_Reward();
}

void HarvestPanelController::BTN_Claim_Reward() {
  APIController::instance->LogGameEventAction(Data().eventName);
  // The flag stays set, so a panel starts at most one claim, whether the call comes from a tap or
  // from the end of the fill.
  if (hasClaimStarted || !Data().WaitingMilestone()) return;
  hasClaimStarted = true;
  isClaiming = true;
  StartRoutine(ClaimReward());
}

Routine HarvestPanelController::ClaimReward() {
  // Runs beside this routine and is not awaited, so the watering does not delay the times below.
  if (traits.waters) StartRoutine(WaterTrees());
  co_await WaitReal(traits.boxesAt);
  CheckImageBoxRewardClaim();
  // Both times count from the start of the claim, so only their difference is left to wait: 4.5
  // less 4 is half a second.
  co_await WaitReal(traits.rewardAt - traits.boxesAt);
  PayMilestone();
}

Routine HarvestPanelController::WaterTrees() {
  co_await Tween::Move(skeWater->node, kWateringPlace, kCanFlight).On(Clock::Real);
  skeWater->Play("action", {.loop = false});
  co_await WaitReal(kGrowthAfterPouring);
  // The claim is not recorded yet, hence 2 and not 1: the first claim finds 0 claimed and grows
  // the trees from stage 1 to stage 2.
  PlayTrees(std::min(Data().claimReward.Get() + 2, kFullGrown), true);
}

void HarvestPanelController::PayMilestone() {
  Harvest& data = Data();
  // Looked up again, because seconds have passed since the claim began and the points may have
  // changed.
  const std::optional<int> waiting = data.WaitingMilestone();
  const HarvestMilestone* milestone = waiting ? data.GetMilestone(*waiting) : nullptr;
  // Cleared before Close, since OnClose would otherwise resume the menu's popups ahead of the
  // reward.
  isDisplayMainMenuPanel = false;
  isClaiming = false;
  Close();
  if (!milestone) return;

  RewardOffer offer{.rubyAmount = Random::Game().Int(milestone->rubyMin, milestone->rubyMax),
                    .unlimitEnergyTime = milestone->energyTime};
  // An item id of 0 means no item: the offer then holds only rubies and energy.
  if (milestone->itemId != 0) {
    offer.itemIds.push_back(milestone->itemId);
    offer.itemAmounts.push_back(milestone->itemQuantity);
  }
  // The popup calls back after this panel is gone: it keeps the event's keeper and the way to its button, no more.
  // The milestone is recorded as the popup pays it, however it ends, a quit included, so that it is never paid twice.
  offer.onGranted = [harvest = traits.harvest] {
    Harvest& event = harvest();
    // Stops at 3, because the step to 4 belongs to the button's closing panel. Reaching 3 also
    // sets the done key, which gives the button its finished look at the next menu start.
    if (event.claimReward.Get() <= Harvest::kMilestones - 1) event.claimReward.Add(1);
    if (event.claimReward.Get() == Harvest::kMilestones) event.doneEvent.Set(1);
  };
  // The menu's popups wait until the reward is taken: handed back with the panel, the next would open beneath it.
  offer.closeCallBack = [harvest = traits.harvest, button = traits.button, handsBack = traits.handsBackAfterClaim] {
    Harvest& event = harvest();
    bool reopened = false;
    if (const Ref<HarvestEventController> onMenu = button()) {
      onMenu->FillButtonPreLevelPlay();
      // If the points have passed the next milestone too, this opens the panel again, and the
      // popup chain has to go on waiting.
      reopened = onMenu->CheckClaimRewardPreCountLevel();
      onMenu->CheckBoxRewardEnable();
    }
    // After the last claim the panel opens once more, complete, and hands back as it closes.
    if (!handsBack || reopened || event.claimReward.Get() >= Harvest::kMilestones) return;
    if (const Ref<MainMenuController> menu = FindComponent<MainMenuController>()) menu->ResumePopupChain();
  };
  RewardPanelController::instance->Init(std::move(offer));
}

// Opens from the first box on: a count of 2 opens boxes 0 and 1, with no harm if they are open
// already.
void HarvestPanelController::OpenBoxes(int count) {
  for (int i = 0; i < std::min<int>(count, std::ssize(spBoxReward)); ++i) {
    spBoxReward[i]->SetActive(false);
    spBoxRewardOpen.at(i)->SetActive(true);
  }
}

void HarvestPanelController::CheckImageBoxReward() {
  const int claimed = Data().claimReward.Get();
  // The count can be 4 once the closing panel was shown, so it is cut to the three boxes; that
  // same 4 takes the go button away.
  if (claimed >= 1) OpenBoxes(std::min(claimed, Harvest::kMilestones));
  if (claimed > Harvest::kMilestones) btnGo->node.SetActive(false);
}

void HarvestPanelController::CheckImageBoxRewardClaim() {
  // One more than claimed, as the box opens before the popup records the milestone.
  OpenBoxes(std::min(Data().claimReward.Get() + 1, Harvest::kMilestones));
  for (const Ref<Node>& box : boxRewards) {
    Tween::Kill(*box);
    box->SetScale(Vec2::All(1));
  }
  // Ends the mark set as the fill began, so OnDestroy has nothing left to release.
  SetRewarding(false);
}

void HarvestPanelController::OnHide() {
  // The claim has the panel to itself until the reward popup takes over.
  if (isClaiming) return;
  Close();
}

void HarvestPanelController::OnClose() {
  // Only an ordinary close resumes the popups here; expiry and a reward payment each rule it out.
  const bool handsBack = !hasExpired && isDisplayMainMenuPanel;
  const Ref<MainMenuController> menu = FindComponent<MainMenuController>();
  if (handsBack && menu) menu->ResumePopupChain();
  // After the intro's tap this is what first shows the event's own button. After expiry it can set
  // the done key and take the points away.
  if (const Ref<HarvestEventController> button = traits.button()) button->CheckDoneEvent();
}

void HarvestPanelController::OnDestroy() {
  // A panel that goes in the middle of a claim must not leave the menu's popups waiting for good.
  if (rewardingMenu) SetRewarding(false);
}

void HarvestPanelController::Update() {
  if (!IsOpen()) return;
  const double left = TimeStamp::Until(packTimeStamp, LocalNow());
  if (left <= 0) {
    // Must be set before Close, because OnClose reads it.
    hasExpired = true;
    // Stopping the routines cuts off a claim before PayMilestone could clear this flag.
    isClaiming = false;
    StopAllRoutines();
    Close();
    return;
  }
  if (tick.Due(left)) countDownText->SetText(EventCountdown(left, EventCountdownStyle::Colon));
}

void HarvestPanelController::BTN_Click_Tooltips(int index) {
  APIController::instance->LogGameEventAction(Data().eventName);
  // Comes before the checks, so that at most one tip is open and an index without a milestone just
  // closes the old one.
  BTN_Click_CloseToolTips();
  const HarvestMilestone* milestone = Data().GetMilestone(index);
  // The content may hold more milestones than there are tips, so the index is tested against both.
  if (!milestone || index >= std::ssize(toolTips)) return;
  toolTips[index]->node.SetActive(true);
  tipCloser->SetActive(true);
  toolTips[index]->Init(milestone->rubyMin, milestone->rubyMax, milestone->energyTime, milestone->itemId,
                        milestone->itemQuantity);
}

void HarvestPanelController::BTN_Click_CloseToolTips() {
  for (const Ref<HarvestTooltipsController>& tip : toolTips) tip->node.SetActive(false);
  tipCloser->SetActive(false);
}

void HarvestPanelController::BTN_Click_OpenInfoLayer() {
  APIController::instance->LogGameEventAction(Data().eventName);
  infoLayer->SetActive(true);
}

void HarvestPanelController::BTN_Click_CloseInfoLayer() {
  APIController::instance->LogGameEventAction(Data().eventName);
  infoLayer->SetActive(false);
}

void HarvestPanelController::BTN_Click_GO() {
  APIController::instance->LogGameEventAction(Data().eventName);
  // Close is tried only outside a claim, and if it reports false the player stays here and the
  // menu does not move on.
  if (isClaiming || !Close()) return;
  if (const Ref<MainMenuController> menu = FindComponent<MainMenuController>()) menu->OnOpenMaxResInZone();
}

void HarvestPanelController::BTN_Click_FirstTut0_DONE() {
  APIController::instance->LogGameEventAction(Data().eventName);
  // The tutorial counts as done only after the second page, so a panel left between the two starts
  // again from the first.
  firstplayTutPrefab0->Destroy();
  firstplayTutPrefab1->SetActive(true);
}

void HarvestPanelController::BTN_Click_FirstTut1_DONE() {
  APIController::instance->LogGameEventAction(Data().eventName);
  Data().firstTutorial.Set(Harvest::kTutorialDone);
  firstplayTutPrefab1->Destroy();
}

void HarvestPanelController::BTN_Click_FirstLose_DONE() {
  APIController::instance->LogGameEventAction(Data().eventName);
  // RecordLoss leaves this value alone, so neither this page nor the button's automatic opening
  // for it comes back.
  Data().firstLose.Set(Harvest::kTutorialDone);
  firstLoseTutPrefab->Destroy();
}

}  // namespace pan
