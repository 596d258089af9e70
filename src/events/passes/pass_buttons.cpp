/*
 * Runs the menu buttons of the timed passes: when each shows, its countdown, its badge, its
 * introduction and the end of its period. A static record per pass ties a button to the pass's
 * data and stored flags. IntroduceDue starts a period and opens the walk-through; the player's tap
 * then sets hasShow, without which CalculateTimeAndDisplay keeps the button hidden. From there
 * Update counts down to the stored end, hides the button and lets EndPeriod take back a raised
 * energy cap. The dates and the end are worked from copies, so ReadDates comes before
 * CheckDoneEvent, and a new end counts only once CalculateTimeAndDisplay has copied it.
 */
#include "events/passes/pass_buttons.h"

#include <fmt/format.h>

#include "core/audio/audio_controller.h"
#include "core/player/data_controller.h"
#include "core/prefs.h"
#include "core/time/time_stamp.h"
#include "core/time/tool_helper.h"
#include "engine/animation/animator.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/slider.h"
#include "events/passes/pass_data_controllers.h"
#include "events/passes/pass_progress.h"
#include "events/popups_first.h"
#include "menu/home/main_menu_controller.h"
#include "play/play_prefs.h"
#include "progression/energy/energy_controller.h"
#include "services/analytics/api_controller.h"
#include "tutorial/menus/menu_tutorial.h"

namespace pan {

REGISTER_COMPONENT(PassButton, Component);
REGISTER_COMPONENT(EventPassController, PassButton);
REGISTER_COMPONENT(ChristmasNightController, PassButton);
REGISTER_COMPONENT(EasterDayPassController, PassButton);
REGISTER_COMPONENT(CollectHeartController, PassButton);

namespace {

constexpr int kPassPeriod = 20 * kSecondsPerDay;
constexpr int kHeartsPeriod = kSecondsPerWeek;
constexpr int kPointsAtIntro = 3;
constexpr double kHeartsGainDelay = 1.5;
/// Where the intro puts the button that it points at, among the left bar's buttons.
constexpr int kIntroSiblingIndex = 2;

// Handed over as a function, so the controller's instance is looked up at each call and need not
// exist yet when the record is built.
template <class Controller>
Pass& PassOf() {
  return *Controller::instance;
}

double LocalNow() { return TimeStamp::LocalNow(); }

}  // namespace

// Built on the first call and kept for good. EndPeriod tells the passes apart by the addresses of
// these records, so a copy would not be recognised as the same pass.
const PassButtonMember& EventPassMember() {
  static const PassButtonMember member{.id = PassId::EventPass,
                                       .pass = PassOf<EventPassDataController>,
                                       .setActiveFalse = prefs::kEventPassSwitchedOff,
                                       .countdownStyle = EventCountdownStyle::Compact,
                                       .period = kPassPeriod,
                                       .needsPeriodAhead = true,
                                       .logsView = true};
  return member;
}

const PassButtonMember& ChristmasNightMember() {
  static const PassButtonMember member{.id = PassId::ChristmasNight,
                                       .pass = PassOf<ChristmasNightDataController>,
                                       .setActiveFalse = IntPref("CN_Set_Active_False"),
                                       .energyRevert = &prefs::kEnergyRevertCN,
                                       .period = kPassPeriod,
                                       .pointsAtIntro = kPointsAtIntro};
  return member;
}

const PassButtonMember& EasterDayPassMember() {
  static const PassButtonMember member{.id = PassId::EasterDayPass,
                                       .pass = PassOf<EasterDayPassDataController>,
                                       .setActiveFalse = IntPref("ETD_Set_Active_False"),
                                       .energyRevert = &prefs::kEnergyRevertETD,
                                       .period = kPassPeriod,
                                       .pointsAtIntro = kPointsAtIntro};
  return member;
}

const PassButtonMember& CollectHeartMember() {
  // The hearts share the Easter pass's flag, and have no badge: their panel pays every reached tier by itself.
  static const PassButtonMember member{.id = PassId::CollectHeart,
                                       .pass = PassOf<CollectHeartDataController>,
                                       .setActiveFalse = IntPref("CH_Set_Active_False"),
                                       .energyRevert = &prefs::kEnergyRevertETD,
                                       .period = kHeartsPeriod,
                                       .hasBadge = false};
  return member;
}

// Null when no button carries this id, so callers test the result before using it.
Ref<PassButton> PassButton::Find(PassId id) {
  for (const Ref<PassButton>& button : FindComponents<PassButton>(Search::All)) {
    if (button->Member().id == id) return button;
  }
  return nullptr;
}

// The dates are read first because CheckDoneEvent compares the clock with timeStart and timeEnd.
void PassButton::Start() {
  if (!GetPass().GetActiveEvent()) return;
  ReadDates();
  CheckDoneEvent();
  CheckNoti();
  CheckUnactiveNoti();
}

void PassButton::ReadDates() {
  const DateWindow window = GetPass().Window();
  timeStart = window.start;
  timeEnd = window.end;
}

void PassButton::CheckDoneEvent() {
  if (CanDisplayPack()) {
    CalculateTimeAndDisplay();
  } else {
    btn->SetActive(false);
  }
}

bool PassButton::CanDisplayPack() const {
  if (DateWindow{timeStart, timeEnd}.IsOpenNow()) return true;
  return !isDoneEvent;
}

// Settles a period that has run out, copies the stored end into packTimeStamp and then decides
// whether the button shows.
void PassButton::CalculateTimeAndDisplay() {
  Pass& pass = GetPass();
  const double now = LocalNow();
  // The hasShow test keeps a pass that has not been introduced, whose stored end need not lie
  // ahead, from being marked as done and losing its points. hasShow itself stays 1, and since
  // Introduce asks for 0, settling a period does not make the pass due again.
  if (TimeStamp::Until(pass.hash.Get(), now) <= 0 && pass.hasShow.Get() == 1) {
    if (member.setActiveFalse.Get() == 0) member.setActiveFalse.Set(1);
    pass.doneEvent.Set(1);
    pass.points.Set(0);
  }
  packTimeStamp = pass.hash.Get();
  const bool hasBegun = now > TimeStamp::ConvertToUnixTime(timeStart);
  bool isShown = pass.GetActiveEvent() && hasBegun && pass.hasShow.Get() == 1;
  // A pass without this flag does not have its remaining time tested here; Update hides its button
  // once the period is over.
  if (member.needsPeriodAhead)
    isShown = isShown && TimeStamp::Until(packTimeStamp, now) > 0 && pass.Window().IsOpenNow();
  btn->SetActive(isShown);
  // Notes that the pass has been on show, so that CheckTimeEndEvent later knows the cap may have
  // been raised.
  if (isShown && member.energyRevert) member.energyRevert->Set(1);
  if (isShown) RefreshCountdowns(TimeStamp::Until(packTimeStamp, now));
}

bool PassButton::ShowsButton() const { return btn->IsActiveSelf(); }

// Measures against packTimeStamp, not the stored end. After the end this branch is taken on every
// call, which is why EndPeriod guards itself against repeats.
void PassButton::Update() {
  const double remaining = TimeStamp::Until(packTimeStamp, LocalNow());
  if (remaining <= 0 || GetPass().doneEvent.Get() == 1) {
    btn->SetActive(false);
    EndPeriod();
    return;
  }
  if (tick.Due(remaining)) RefreshCountdowns(remaining);
}

// Written while hidden too, as when a panel has sent the bars away, so that the button comes back on time.
void PassButton::RefreshCountdowns(double remaining) {
  if (countdown) countdown->SetText(EventCountdown(remaining, member.countdownStyle));
  if (countdownFirstTime) countdownFirstTime->SetText(EventCountdown(remaining, EventCountdownStyle::Compact));
}

void PassButton::EndPeriod() {
  // Once a visit, and never while another pass runs: its energy reward may be what raised the cap.
  if (std::exchange(hasGivenBackEnergy, true)) return;
  for (const PassButtonMember* other :
       {&EventPassMember(), &ChristmasNightMember(), &EasterDayPassMember(), &CollectHeartMember()}) {
    // The visit's one try is already spent at this point: when another pass is found running, the
    // cap stays as it is for the rest of the visit.
    if (other != &member && other->pass().IsPeriodRunning()) return;
  }
  CheckTimeEndEvent();
}

void PassButton::CheckTimeEndEvent() {
  // The event pass keeps no flag of its own: a pass that was introduced may have paid its energy reward.
  const bool mayHaveRaised = member.energyRevert ? member.energyRevert->Get() == 1 : GetPass().hasShow.Get() == 1;
  if (!mayHaveRaised) return;
  DataController& data = *DataController::instance;
  // The cap goes back first, then the energy is cut down to it. Energy at or below the starting
  // cap is left alone.
  prefs::kMaxEnergy.Set(kStartingMaxEnergy);
  if (data.Energy() > kStartingMaxEnergy) data.SetEnergy(kStartingMaxEnergy);
  if (const auto energy = FindComponent<EnergyController>()) energy->SetTextEnergyCount();
  data.SaveData(true);
}

// Whether a tier's reward waits to be claimed. With 4 tiers reached, tiers 0 to 3 count even while
// their stored status is still locked, and tier 4 does not; a claimed status never counts.
bool PassButton::IsOpen(const IntPref& status, int tier) const {
  // The panel raises a tier's statuses as it opens: one that the points have reached since is as good as raised.
  const int value = status.Get();
  return value == kClaimable ||
         (value == kLocked && tier < ProgressOf(GetPass().Tiers(), GetPass().points.Get()).reached);
}

// Lights the badge at the first open reward in either row, without asking whether the pass was
// bought, and never puts it out.
void PassButton::CheckNoti() {
  if (!member.hasBadge) return;
  const PassKeys& keys = member.Keys();
  const int tiers = static_cast<int>(GetPass().Tiers().size());
  for (int tier = 0; tier < tiers; ++tier) {
    if (IsOpen(keys.FreeStatus(tier), tier) || IsOpen(keys.VipStatus(tier), tier)) {
      noti->SetActive(true);
      return;
    }
  }
}

// Puts the badge out when nothing is left to claim. It has to run after CheckNoti: for a player
// who has not bought the pass, a reached VIP tier lights the badge there and is discounted here,
// so the opposite order would leave it lit. The loop counts over Tiers() but the results are
// compared with kTierCount, so the table has to hold exactly that many tiers.
void PassButton::CheckUnactiveNoti() {
  if (!member.hasBadge) return;
  const PassKeys& keys = member.Keys();
  const int tiers = static_cast<int>(GetPass().Tiers().size());
  int notFree = 0;
  int notVip = 0;
  for (int tier = 0; tier < tiers; ++tier) {
    if (!IsOpen(keys.FreeStatus(tier), tier)) ++notFree;
    if (!IsOpen(keys.VipStatus(tier), tier)) ++notVip;
  }
  const int bought = keys.buyPack->Get();
  // A buyer's badge stays until the chest after the last tier is claimed too.
  const bool isChestClaimed = keys.VipStatus(kTierCount).Get() == kClaimed;
  if (notVip == kTierCount && notFree == kTierCount && bought == 1 && isChestClaimed) noti->SetActive(false);
  // Without the purchase only the free row decides.
  if (bought == 0 && notFree == kTierCount) noti->SetActive(false);
}

// Only the ordinary tap goes through the click gate; the introduction calls OpenPackPanel
// directly.
void PassButton::OnClickOpenPanel() {
  if (clicks.Accept()) OpenPackPanel();
}

// A pass with an empty event name logs nothing. The sound and the badge do not depend on a menu
// being found.
void PassButton::OpenPackPanel() {
  if (const std::string& eventName = member.Keys().eventName; !eventName.empty()) {
    APIController& api = *APIController::instance;
    api.LogGameEventClick(eventName);
    if (member.logsView) api.LogEventPass("view");
  }
  const auto menu = FindComponent<MainMenuController>();
  if (menu) menu->OpenPopup(panelPrefabs);
  AudioController::instance->PlaySfx(popUpClip);
  CheckNoti();
  CheckUnactiveNoti();
}

// Tries the passes in this fixed order and stops at the first that opens its walk-through, so one
// call introduces at most one pass. False means that none was due.
bool PassButton::IntroduceDue(MainMenuController& menu) {
  for (const PassId id : {PassId::EventPass, PassId::ChristmasNight, PassId::EasterDayPass, PassId::CollectHeart}) {
    if (const Ref<PassButton> button = Find(id); button && button->Introduce(menu)) return true;
  }
  return false;
}

bool PassButton::Introduce(MainMenuController& menu) {
  Pass& pass = GetPass();
  // Its button is on the bars, which a panel sends away: the intro waits for the next pass of the chain.
  const bool isDue = pass.GetActiveEvent() && pass.GetLevelOpenEvent().IsPassed() && pass.hasShow.Get() == 0 &&
                     pass.Window().IsOpenNow() && MenuTutorial::IsMenuClear();
  if (!isDue) return false;
  // Until the player taps through, each pass of the chain begins the period anew.
  pass.hash.Set(TimeStamp::ToStoredEnd(LocalNow() + member.period));
  // A mark left at 1 would make Update hide the button and end the new period at once.
  pass.doneEvent.Set(0);
  // Replaces the stored points, whatever they were; a pass whose record states 0 here keeps its
  // own.
  if (member.pointsAtIntro > 0) pass.points.Set(member.pointsAtIntro);
  ReadDates();
  // hasShow is still 0, so btn stays hidden. What counts here is that the new end reaches
  // packTimeStamp, which the countdown below and Update read.
  CalculateTimeAndDisplay();

  btn0->SetActive(true);
  btn0->SetSiblingIndex(kIntroSiblingIndex);
  // CalculateTimeAndDisplay writes the labels only when btn shows, so the first-time button's
  // countdown is filled in here.
  RefreshCountdowns(TimeStamp::Until(packTimeStamp, LocalNow()));
  // The walk-through goes on after this method returns, so its callbacks hold references of their
  // own, and the action tests that the button still exists before using it.
  const Ref<PassButton> self = *this;
  const Ref<Node> firstTimeButton = btn0;
  MenuTutorial::Open(*menu.cameraCanvas, {{.overlay = tutOpenPrefab0,
                                           .target = [firstTimeButton] { return firstTimeButton; },
                                           .action =
                                               [self] {
                                                 if (self) self->OnClickFirstTimeButton();
                                               }}});
  return true;
}

// Completes the introduction. Until this tap hasShow stays 0 and the pass remains due.
void PassButton::OnClickFirstTimeButton() {
  member.Keys().firstTutorial.Set(1);
  btn0->SetActive(false);
  OpenPackPanel();
  // Has to come before CheckDoneEvent, which would otherwise keep btn hidden.
  GetPass().hasShow.Set(1);
  CheckDoneEvent();
  OnIntroduced();
}

// Does not stop for an inactive event as the base does: CheckDoneEvent and DrawBarWhileRunning
// each test for that themselves.
void CollectHeartController::Start() {
  ClaimInstance();
  ReadDates();
  CheckDoneEvent();
  DrawBarWhileRunning();
  if (prefs::kCanCollectHeart2.Get() == 1) {
    // Cleared before the animation starts, so a gain is announced once. A cached total of 12 reads
    // "+12".
    prefs::kCanCollectHeart2.Set(0);
    txtCount->SetText(fmt::format("+{}", prefs::kTotalHeartCache.Get()));
    StartRoutine(PlayanimCH());
  }
}

void CollectHeartController::DrawBarWhileRunning() {
  const Pass& pass = GetPass();
  if (pass.hasShow.Get() == 1 && pass.GetActiveEvent() && pass.doneEvent.Get() == 0) DrawBar();
}

// Shows the progress within the current step, not the total. With tiers at 10, 25 and 45, 18
// hearts lie in the step from 10 to 25 and read "8/15"; 45 or more read "20/20". The requirements
// have to rise from tier to tier, as each step is the difference between two neighbours.
void CollectHeartController::DrawBar() {
  const std::vector<PassTier>& tiers = GetPass().Tiers();
  if (tiers.empty()) return;
  const int hearts = GetPass().points.Get();
  int below = 0;
  // 0 stands for no step found. A step that is found is at least 1 long, since the hearts are not
  // below its start but are below its end.
  fillMax = 0;
  for (const PassTier& tier : tiers) {
    if (hearts < tier.ticketRequire) {
      fillMax = tier.ticketRequire - below;
      fillNow = hearts - below;
      break;
    }
    below = tier.ticketRequire;
  }
  if (fillMax == 0) {
    // Every tier is reached: the bar stands full at the last step.
    const int last = tiers.back().ticketRequire;
    const int beforeLast = tiers.size() > 1 ? tiers[tiers.size() - 2].ticketRequire : 0;
    // The last requirement has to exceed the one before it, or the division below would be by 0.
    fillMax = fillNow = last - beforeLast;
  }
  prgImg->SetValue(static_cast<float>(fillNow) / static_cast<float>(fillMax));
  txtFill->SetText(fmt::format("{}/{}", fillNow, fillMax));
}

Routine CollectHeartController::PlayanimCH() {
  co_await Wait(kHeartsGainDelay);
  // The animator is looked for on the button's first child, so the order of the children matters;
  // without one there, nothing plays.
  if (const auto animator = btn->Child(0).Get<Animator>()) animator->Play("Appear");
}

// Whether the hearts have reached a tier beyond the level stored in kCollectHeartLevelReward and
// no other popup takes precedence.
bool CollectHeartController::CheckOpenAndReciveReward() {
  const std::vector<PassTier>& tiers = GetPass().Tiers();
  const int hearts = GetPass().points.Get();
  int next = check;
  for (int tier = 0; tier < static_cast<int>(tiers.size()); ++tier) {
    if (hearts < tiers[tier].ticketRequire) {
      // The index of the first tier not yet reached is also the number of tiers reached. With
      // tiers at 10, 25 and 45, 26 hearts give 2, which passes the test below while the stored
      // level is 1 and fails it once that is 2.
      check = next = tier;
      break;
    }
  }
  if (next <= prefs::kCollectHeartLevelReward.Get()) return false;
  return !AnotherPopupGoesFirst();
}

}  // namespace pan
