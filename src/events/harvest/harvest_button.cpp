/*
 * Keeps a harvest's menu button in step with its Harvest keeper and opens the panel when something
 * awaits the player. As the menu starts, SetUp chooses between a hidden button, the finished look
 * and a running one with box, progress and lives. The reward popup's closing later calls some of
 * the same refresh methods. The traits given by the two small subclasses choose the keeper, the
 * countdown style and whether the event's switch matters to the set-up.
 */
#include "events/harvest/harvest_button.h"

#include <string>

#include "core/panels/ui_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "events/harvest/harvest_data_controllers.h"
#include "events/popups_first.h"
#include "menu/home/main_menu_controller.h"

namespace pan {

REGISTER_COMPONENT(HarvestEventController, EventButton);
REGISTER_COMPONENT(OrangeHarvestEventController, HarvestEventController);
REGISTER_COMPONENT(PumkinEventController, HarvestEventController);

namespace {

/// A player's own run of a harvest.
constexpr double kPeriod = 172800;
/// "oh_claimReward" once the closing panel has been shown.
constexpr int kClosingShown = Harvest::kMilestones + 1;

Harvest& Orange() { return *OrangeHarvestDataController::instance; }
Harvest& Pumpkin() { return *PumkinDataController::instance; }

}  // namespace

// The base is built before the member `harvest`, so the callbacks capture the function pointer
// from the traits. The keeper is asked for its keys right here, so it must exist before a button
// is made.
HarvestEventController::HarvestEventController(Traits traits)
    : EventButton({.eventName = traits.harvest().eventName,
                   .hashKey = traits.harvest().hash.Key(),
                   .doneKey = traits.harvest().doneEvent.Key(),
                   .shownKey = traits.harvest().hasShow.Key(),
                   .firstTutorialKey = traits.harvest().firstTutorial.Key(),
                   .countdownStyle = traits.countdownStyle,
                   .introCountdownStyle = traits.countdownStyle,
                   .event = [harvest = traits.harvest]() -> const LiveEvent& { return harvest(); },
                   .periodLength = [] { return kPeriod; },
                   // Expiry takes the points away.
                   .onTimeOver = [harvest = traits.harvest] { harvest().points.Set(0); }}),
      harvest(traits.harvest),
      needsSwitch(traits.needsSwitch) {}

OrangeHarvestEventController::OrangeHarvestEventController()
    : HarvestEventController({.harvest = Orange, .countdownStyle = EventCountdownStyle::Colon}) {}

PumkinEventController::PumkinEventController()
    : HarvestEventController(
          {.harvest = Pumpkin, .countdownStyle = EventCountdownStyle::SpacedHours, .needsSwitch = true}) {}

void HarvestEventController::Awake() {
  UIController::instance->menu.rewardsClaimed.Connect(*this, [this] { OpenClosingPanel(); });
}

bool HarvestEventController::IsFinished() const {
  // Without needsSwitch only the done key finishes the event; switched off, its button is merely
  // hidden by CheckDoneEvent.
  return Data().doneEvent.Get() != 0 || (needsSwitch && !Data().GetActiveEvent());
}

void HarvestEventController::SetUp() {
  Harvest& data = Data();
  // Without its milestones the event is off, whatever the player's state in it.
  if (!data.HasContent()) {
    eventBtn->SetActive(false);
    ShowBadge(false);
    return;
  }
  // Comes before IsFinished because it can end the period: it then sets the done key, which the
  // next line reads.
  if (!needsSwitch || data.GetActiveEvent()) CheckDoneEvent();
  if (IsFinished()) return ShowFinishedLook();
  // Stays due until the player dismisses the panel's page about losing, so the panel opens by
  // itself at each menu start until then.
  if (data.firstLose.Get() == Harvest::kTutorialDue) OnClickOpenPanel();
  CheckBoxRewardEnable();
  // Runs before the progress and the claim check, as it may pull the points back.
  CheckCountLevelLose();
  FillButtonPreLevelPlay();
  CheckClaimRewardPreCountLevel();
  if (data.IsRunning()) ShowLives();
}

void HarvestEventController::ShowFinishedLook() {
  eventBtn->SetActive(false);
  ShowBadge(false);
  if (btnAnim) btnAnim->Play("OHBtnIdle");
  prgImgBG->SetActive(false);
  prgImg->node.SetActive(false);
  txtFill->SetText("COMPLETE");
}

void HarvestEventController::ShowLives() { skeWaterBtn->SetSkin(std::to_string(Data().lives.Get())); }

void HarvestEventController::CheckBoxRewardEnable() {
  // The number claimed is also the index of the next milestone: with 1 claimed, box 1 shows. Once
  // it reaches the number of boxes, none shows.
  const int claimed = Data().claimReward.Get();
  for (int i = 0; i < std::ssize(imgBoxReward); ++i) imgBoxReward[i]->SetActive(i == claimed);
}

void HarvestEventController::CheckCountLevelLose() { Data().CheckCountLevelLose(); }

void HarvestEventController::FillButtonPreLevelPlay() {
  if (const std::optional<Harvest::Span> span = Data().ProgressSpan()) {
    fillMax = span->fillMax;
    fillNow = span->fillNow;
  }
  // Before any span was read both numbers are 0, and the test avoids dividing by zero. A span of 2
  // out of 5 sets the bar to 0.4.
  prgImg->SetValue(fillMax > 0 ? static_cast<float>(fillNow) / static_cast<float>(fillMax) : 0);
  txtFill->SetText(std::to_string(fillNow) + "/" + std::to_string(fillMax));
}

bool HarvestEventController::CheckClaimRewardPreCountLevel() {
  if (!Data().WaitingMilestone()) {
    ShowBadge(false);
    return false;
  }
  ShowBadge(true);
  if (const Ref<MainMenuController> menu = FindComponent<MainMenuController>()) menu->isOpenEventPanel = true;
  // Goes through the debounced tap, so that a panel just opened by SetUp for the first loss does
  // not get a second one on top.
  OnClickOpenPanel();
  return true;
}

bool PumkinEventController::CheckClaimRewardPreCountLevel() {
  return !AnotherPopupGoesFirst() && HarvestEventController::CheckClaimRewardPreCountLevel();
}

void HarvestEventController::AfterIntroduction(MainMenuController& menu) {
  Data().lives.Set(Harvest::kLives);
  menu.isOpenEventPanel = true;
}

void HarvestEventController::OpenClosingPanel() {
  Harvest& data = Data();
  // Exactly kMilestones means that the last reward is paid and the closing panel not yet shown.
  // The count then moves to 4, so later reward claims do not open it again.
  if (!data.CanDisplayPack() || !data.IsRunning() || data.claimReward.Get() != Harvest::kMilestones) return;
  OpenPackPanel();
  data.claimReward.Set(kClosingShown);
  // Ends the run: wins, losses and quits stop counting, and CalculateTimeAndDisplay no longer
  // shows the button.
  data.hasShow.Set(Harvest::kFinished);
}

}  // namespace pan
