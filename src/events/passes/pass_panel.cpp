/*
 * Builds the pass window's cells, raises the stored status of each tier the points have reached,
 * then animates the way from the tier count of the last closing to the present one. Everything
 * drawn comes from one progress value computed on opening, so points that change later do not show
 * until the window opens again. Statuses are written before the animation starts, so leaving early
 * costs the player no claim. The hearts also queue their unpaid tiers, which the end of the
 * animation hands to the reward popup. Closing stores the tier count from which the next opening
 * starts, unless the cycle has run out.
 */
#include "events/passes/pass_panel.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_controller.h"
#include "core/rewards/reward_panel_controller.h"
#include "core/time/time_stamp.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "events/event_countdown.h"
#include "events/passes/pass_button_link.h"
#include "events/passes/pass_cell.h"
#include "events/passes/pass_data_controllers.h"
#include "events/passes/pass_rewards.h"
#include "menu/home/main_menu_controller.h"
#include "services/analytics/api_controller.h"
#include "tutorial/menus/menu_tutorial.h"

namespace pan {
namespace {

/// What the bar gains a second of game time: a tier's crossing takes about 2.9 s.
constexpr float kFillRate = 0.35f;
/// From one crossed tier to the next.
constexpr double kCrossingGap = 3;
/// How long a marker's state shows before the next.
constexpr double kMarkerHold = 2;
// Seconds for the row to slide to the tier being worked on; between crossings it takes half of
// this.
constexpr double kRowMove = 1;
// Zero-based, so a pass needs at least thirty tiers to have it. It also ends the key that
// remembers the last unlocking.
constexpr int kLastRegularTier = 29;

}  // namespace

REGISTER_COMPONENT(PassPanelController, UIView);
REGISTER_COMPONENT(EventPassPanelController, PassPanelController);
REGISTER_COMPONENT(ChristmasNightPanelController, PassPanelController);
REGISTER_COMPONENT(EasterDayPassPanelController, PassPanelController);
REGISTER_COMPONENT(CollectHeartPanelController, PassPanelController);

// The mascot's times are seconds from the start of its cycle. The last move does not loop and has
// 2.67 s, from 20 to 22.67, before the cycle begins again.
EventPassPanelController::EventPassPanelController()
    : PassPanelController({.pass = PassId::EventPass,
                           .numbersFromOne = true,
                           .hasMarkers = true,
                           .logsComplete = true,
                           .collectsAll = false,
                           .mascot = {{0, "idle 1", true},
                                      {5, "idle 2", true},
                                      {10, "idle 3", true},
                                      {15, "lifted ball", true},
                                      {20, "Cup drop", false}},
                           .mascotCycle = 22.67}) {}

ChristmasNightPanelController::ChristmasNightPanelController()
    : PassPanelController({.pass = PassId::ChristmasNight,
                           .numbersFromOne = false,
                           .hasMarkers = true,
                           .logsComplete = false,
                           .collectsAll = false,
                           .mascot = {{0, "smile", true}, {5, "idle", true}, {10, "smile 2", true}},
                           .mascotCycle = 15.67}) {}

// The catch plays once and has 2.167 s, from 5 to 7.167, before the next idle takes over.
EasterDayPassPanelController::EasterDayPassPanelController()
    : PassPanelController(
          {.pass = PassId::EasterDayPass,
           .numbersFromOne = false,
           .hasMarkers = true,
           .logsComplete = false,
           .collectsAll = false,
           .mascot = {{0, "idle", true}, {5, "catch", false}, {7.167, "idle 2", true}, {12.167, "juggle", true}},
           .mascotCycle = 17.167}) {}

// With no moves and a cycle of 0, the mascot's routine is never started; it would otherwise loop
// with nothing to wait for.
CollectHeartPanelController::CollectHeartPanelController()
    : PassPanelController({.pass = PassId::CollectHeart,
                           .numbersFromOne = true,
                           .hasMarkers = false,
                           .logsComplete = false,
                           .collectsAll = true,
                           .mascot = {},
                           .mascotCycle = 0}) {}

// Inside the initializer `kind` is the parameter, which is moved into the member of the same name.
PassPanelController::PassPanelController(PassPanelKind kind) : UIView({.closeDelay = 0.2}), kind(std::move(kind)) {}

// Inititems comes first among the pass's own steps, because the progress checks read the tiers and
// cells it fills.
void PassPanelController::OnStart() {
  if (const auto menu = FindComponent<MainMenuController>()) menu->tabIndex = MenuTab::kPopup;
  Inititems();
  if (kind.collectsAll) {
    CheckHeartProcess();
    // The first opening shows the rules in place of the main layer. OnOpen then holds the guide
    // back until the rules are closed.
    if (prefs::kHasOpenCollectHeartFirst.Get() == 0) {
      prefs::kHasOpenCollectHeartFirst.Set(1);
      if (mainLayer) mainLayer->SetActive(false);
      if (infoLayer) infoLayer->SetActive(true);
    }
    // Starts from the stored tier count and not from the one reached now, so that the picture
    // advances with each crossing the animation shows.
    ShowHeartReward(Keys().levelReward.Get());
  } else {
    CheckFillProcess();
    if (Keys().IsBought()) {
      if (btnOpenGoldPassPanel) btnOpenGoldPassPanel->SetActive(false);
      if (txtOpenedGoldPassPanel) txtOpenedGoldPassPanel->SetActive(true);
    }
  }
  if (skeBrimo && kind.mascotCycle > 0) StartRoutine(SetAnimationBrimo());
}

// The guide takes the back key, so it waits until the panel stands on the back stack.
void PassPanelController::OnOpen() {
  if (!infoLayer || !infoLayer->IsActiveSelf()) ShowTutorialIfDue();
}

void PassPanelController::Inititems() {
  const PassKeys& keys = Keys();
  const double now = TimeStamp::LocalNow();
  // One period at a time: a cycle long past stays past, and the panel closes on its first frame.
  const FloatPref& hash = keys.Data().hash;
  // Renews the cycle before anything reads its end. Only one period is added, even if several have
  // passed.
  if (TimeStamp::Until(hash.Get(), now) <= 0)
    hash.Set(TimeStamp::ToStoredEnd(hash.Get() + static_cast<double>(keys.period)));
  // Must run before the cells are set up, since it may clear statuses left by the other pass.
  ClaimSharedTrack(keys);

  const std::vector<PassTier>& all = keys.Data().Tiers();
  // The table may be shorter than the keys promise; the smaller count keeps every tier index
  // inside the table.
  const auto count = std::min<size_t>(all.size(), static_cast<size_t>(keys.tierCount));
  tiers.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
  const int cells = static_cast<int>(tiers.size()) + (keys.hasChest ? 1 : 0);
  Node& row = tfContent->Content();
  for (int i = 0; i < cells; ++i) {
    Ref<PassCellController> cell = cellTemplate.Instantiate<PassCellController>(row);
    cell->node.name = "Cell" + std::to_string(i);
    items.push_back(cell);
    if (Ref<Node> marker = cell->LockReward()) marker->SetActive(false);
    // A cell's position and its data index differ for the chest when the table is short: with 28
    // tiers and a `tierCount` of 30, the chest stands at position 28 but is set up as index 30.
    cell->SetupData(i < std::ssize(tiers) ? i : keys.ChestIndex());
  }
  // Copied after the renewal above. Update counts down to this copy, so a later change to the
  // stored end does not prolong an open panel.
  packTimeStamp = keys.Data().hash.Get();
}

// Takes a position in the row, not a data index. Positions outside the row are ignored, so callers
// may pass the one after the last tier.
void PassPanelController::Refresh(int cell) {
  if (cell < 0 || cell >= std::ssize(items) || !items[cell]) return;
  items[cell]->SetupData(cell < std::ssize(tiers) ? cell : Keys().ChestIndex());
}

// For passes with two tracks only. With the hearts' empty free prefix, tier 3 would be written
// under the bare key "3", so they go through QueueHeart instead.
void PassPanelController::MarkTracks(int tier) {
  MarkReached(Keys().FreeStatus(tier));
  MarkReached(Keys().VipStatus(tier));
  Refresh(tier);
}

// Runs through all reached tiers on each opening, not just the new ones. That is harmless to paid
// tiers, because MarkReached leaves a claimed status as it is.
void PassPanelController::CheckFillProcess() {
  const PassKeys& keys = Keys();
  progress = ProgressOf(tiers, keys.Data().points.Get());
  const int count = static_cast<int>(tiers.size());
  // All reached, the bar stands full and the tier count is what the close stores.
  demLevelReward = progress.reached;
  fillNow = progress.fillNow;
  fillMax = progress.fillMax;
  for (int i = 0; i < progress.reached; ++i) MarkTracks(i);
  ShowTierNumber(progress.reached);
  // With nothing reached there is no crossing to bring a marker up, so the first cell gets its own
  // here.
  if (progress.reached == 0) ShowMarker(0, nullptr);
  MoveRow(pass_row::ShowingTier(progress.reached), 0);

  if (progress.allReached) {
    // The chest has no threshold of its own: it becomes claimable together with the last regular
    // tier.
    if (keys.hasChest) {
      MarkReached(keys.VipStatus(keys.ChestIndex()));
      Refresh(count);
    }
    MoveRow(pass_row::End(), 0);
    const IntPref unlockShown(keys.passRw + std::to_string(kLastRegularTier));
    // The prefix is tested before the preference is read, since a pass without one would otherwise
    // look up the bare key "29". The flag is set before the marker plays, so closing midway does
    // not show it again.
    if (!keys.passRw.empty() && unlockShown.Get() == 0 && count > kLastRegularTier) {
      unlockShown.Set(1);
      ShowMarker(kLastRegularTier, "UnlockRw");
      AfterReal(kMarkerHold, [this] {
        HideMarker(kLastRegularTier);
        Refresh(kLastRegularTier);
      });
    }
  }
  StartRoutine(SetFill());
  if (progress.allReached) {
    ShowFill(fillNow, fillMax);
    // Passes that number from zero hide the group at the end, while those that number from one
    // keep showing the last tier's number.
    if (levelRewardGroup && !kind.numbersFromOne) levelRewardGroup->SetActive(false);
    if (kind.logsComplete) APIController::instance->LogEventPass("complete");
  }
}

// Puts a reached but unpaid tier in the queue and can open the one after it for show. The queue
// lives in memory only; a tier whose payment never came is still claimable, so the next opening
// queues it again.
void PassPanelController::QueueHeart(int tier, bool opensNext) {
  const IntPref status = Keys().VipStatus(tier);
  if (status.Get() == kClaimed) return;
  status.Set(kClaimable);
  saveItemCanCollect.push_back(tier);
  Refresh(tier);
  if (opensNext && tier + 1 < std::ssize(tiers)) {
    MarkReached(Keys().VipStatus(tier + 1));
    Refresh(tier + 1);
  }
  // Tells the end of SetFill that there is something to pay.
  prefs::kCanCollectCH.Set(1);
}

void PassPanelController::CheckHeartProcess() {
  progress = ProgressOf(tiers, Keys().Data().points.Get());
  demLevelReward = progress.reached;
  fillNow = progress.fillNow;
  fillMax = progress.fillMax;
  // With three tiers reached, 0, 1 and 2 are queued while 1, 2 and 3 are opened.
  for (int i = 0; i < progress.reached; ++i) QueueHeart(i, !progress.allReached);
  // The tier being worked on shows open too.
  if (!progress.allReached) {
    // Done here as well because QueueHeart returns early for a claimed tier, without opening its
    // successor.
    MarkReached(Keys().VipStatus(progress.reached));
    Refresh(progress.reached);
  }
  MoveRow(progress.allReached ? pass_row::End() : pass_row::ShowingTier(progress.reached), 0);
  StartRoutine(SetFill());
  if (progress.allReached) ShowFill(fillNow, fillMax);
}

// Plays one crossing for each tier gained since the last closing, then fills the current segment.
// With 2 stored and 5 reached, it crosses 2, 3 and 4 and ends at 5.
Routine PassPanelController::SetFill() {
  const int count = static_cast<int>(tiers.size());
  lvlOld = std::clamp(Keys().levelReward.Get(), 0, count);
  while (lvlOld < demLevelReward) {
    const double began = Time::Now();
    co_await FillPrgImg();
    // A full bar takes 1 / 0.35, about 2.86 s, so some 0.14 s remain. A crossing that took longer
    // adds no pause.
    const double rest = kCrossingGap - (Time::Now() - began);
    if (rest > 0) co_await Wait(rest);
  }
  // The count-up plays once after a crossing, or if it has never been shown; otherwise the bar is
  // set directly. The flag is written before the animation, so an interrupted one is not repeated.
  if (lvlOld == demLevelReward && prefs::kRewardFirstly.Get() == 0) {
    prefs::kRewardFirstly.Set(1);
    SetBars(0);
    if (fillNow == 0) {
      ShowFill(0, fillMax);
      ShowTierNumber(demLevelReward);
    } else {
      // The text runs beside the bar at its own rate: it arrives after one second, while the bar
      // needs longer for any fraction above 0.35.
      StartRoutine(FillTextToNOW(fillNow, fillMax, 1));
    }
    co_await FillBars(progress.Fraction());
    const float rowX = progress.allReached ? pass_row::End() : pass_row::ShowingTier(demLevelReward);
    MoveRow(rowX, kRowMove);
    // The marker waits until the row has finished sliding.
    co_await WaitReal(kRowMove);
    if (demLevelReward < count) {
      ShowMarker(demLevelReward, "NewLock");
      const int marked = demLevelReward;
      AfterReal(kMarkerHold, [this, marked] { ShowMarker(marked, "Idle"); });
    }
    ShowTierNumber(lvlOld);
  } else {
    // Also when the points have been reset below what the last closing saw: the bar shows where they stand.
    SetBars(progress.Fraction());
    ShowFill(fillNow, fillMax);
    if (demLevelReward < count) ShowMarker(demLevelReward, nullptr);
  }
  // Paying comes last, after all crossings have been shown. The flag is cleared first, and a flag
  // left over from an earlier opening does no harm, since CollectItem returns on an empty queue.
  if (kind.collectsAll && prefs::kCanCollectCH.Get() == 1) {
    prefs::kCanCollectCH.Set(0);
    CollectItem();
  }
}

// Shows tier `lvlOld` being completed and moves `lvlOld` on by one, which is what ends the loop in
// SetFill.
Routine PassPanelController::FillPrgImg() {
  const int k = lvlOld;
  const int segment = SegmentOf(tiers, k);
  const bool isFirst = k == Keys().levelReward.Get();
  // The first crossing finds the row where the panel opened; the next ones follow along it.
  MoveRow(pass_row::ShowingTier(k), isFirst ? 0 : kRowMove / 2);
  // A new tier means a new segment, so its count-up becomes due again.
  if (isFirst) prefs::kRewardFirstly.Set(0);
  ShowMarker(k, "UnlockRw");
  AfterReal(kMarkerHold, [this, k] { HideMarker(k); });
  ShowTierNumber(k);
  SetBars(0);
  // Started and not awaited, so text and bar run together; both use the same rate and therefore
  // finish together.
  StartRoutine(FillTextToNOW(segment, segment, kFillRate));
  co_await FillBars(1);
  lvlOld = k + 1;
  ShowTierNumber(lvlOld);
  if (kind.collectsAll) ShowHeartReward(lvlOld);
}

// Climbs from wherever the bar stands, so callers reset it first. The minimum keeps a long frame
// from overshooting the target.
Routine PassPanelController::FillBars(float to) {
  while (bar < to) {
    SetBars(std::min(to, bar + kFillRate * Time::Delta()));
    co_await NextFrame();
  }
}

// Rounds down, so the target appears only when the fraction is exactly 1: with a target of 7, half
// way shows 3. The loop runs at least once, so a target of 0 is still written.
Routine PassPanelController::FillTextToNOW(int target, int max, float rate) {
  float fraction = 0;
  while (fraction < 1) {
    fraction = std::min(1.0f, fraction + rate * Time::Delta());
    ShowFill(static_cast<int>(std::floor(fraction * static_cast<float>(target))), max);
    co_await NextFrame();
  }
}

void PassPanelController::SetBars(float value) {
  bar = value;
  // The first bar climbs; the hearts' second, on the rules, stands where the player stands, as its count does.
  for (size_t i = 0; i < prgImg.size(); ++i) {
    if (prgImg[i]) prgImg[i]->SetValueSilently(i == 0 ? value : progress.Fraction());
  }
}

// In a completed pass, a segment of 15 counts up to "14/15" and then turns to "MAX". Texts after
// the first ignore the animated values and show the real progress.
void PassPanelController::ShowFill(int now, int max) {
  const auto text = [&](int shown, int of) {
    return progress.allReached && shown >= of ? std::string("MAX") : std::to_string(shown) + "/" + std::to_string(of);
  };
  for (size_t i = 0; i < txtFill.size(); ++i) {
    if (txtFill[i]) txtFill[i]->SetText(i == 0 ? text(now, max) : text(fillNow, fillMax));
  }
}

void PassPanelController::ShowTierNumber(int shown) {
  if (!txtLevelReward) return;
  const int count = static_cast<int>(tiers.size());
  // Capped at the tier count: with 30 tiers all reached, numbering from one would otherwise give
  // 31.
  const int number = std::min(kind.numbersFromOne ? shown + 1 : shown, count);
  const bool isZero = !kind.numbersFromOne && number == 0;
  txtLevelReward->node.SetActive(!isZero);
  txtLevelReward->SetText(number);
  if (imgLevelRewardZero) imgLevelRewardZero->SetActive(isZero);
}

// A null state makes the marker visible without choosing an animation for it. The marker is
// activated before its animator is asked to play.
void PassPanelController::ShowMarker(int tier, const char* state) {
  if (!kind.hasMarkers || tier < 0 || tier >= std::ssize(items) || !items[tier]) return;
  const Ref<Node> marker = items[tier]->LockReward();
  if (!marker) return;
  marker->SetActive(true);
  if (state == nullptr) return;
  if (Animator* animator = marker->Get<Animator>().Get()) animator->Play(state);
}

void PassPanelController::HideMarker(int tier) {
  if (tier < 0 || tier >= std::ssize(items) || !items[tier]) return;
  if (const Ref<Node> marker = items[tier]->LockReward()) marker->SetActive(false);
}

// Any running slide is stopped first, so that two never pull on the row at once. A duration of 0
// or less jumps.
void PassPanelController::MoveRow(float x, float seconds) {
  Node& row = tfContent->Content();
  Tween::Kill(row);
  const Vec2 from = row.position;
  // The window stops the row at its ends: the hearts' shorter row is sent to the same far end.
  tfContent->SetContentPosition({x, from.y});
  if (seconds <= 0) return;
  // The position is read back after the window has limited it, so the slide ends where the row can
  // really stand and not beyond.
  const float to = row.position.x;
  row.SetPosition(from);
  Tween::MoveX(row, to, static_cast<float>(seconds)).Eased(Ease::OutQuint);
}

// The left edge is tested last and wins for a cell wider than the window. With a window from 0 to
// 1000, a cell from 900 to 1100 gives a shift of -100.
void PassPanelController::BringIntoView(const Node& cell) {
  constexpr double kReveal = 0.3;
  const Rect window = tfContent->node.WorldRect();
  const Rect shown = cell.WorldRect();
  float shift = 0;
  if (shown.max.x > window.max.x) shift = window.max.x - shown.max.x;
  if (shown.min.x + shift < window.min.x) shift = window.min.x - shown.min.x;
  if (shift == 0) return;
  Node& row = tfContent->Content();
  const Vec2 from = row.position;
  // The shift is in world units, but MoveRow expects the row's own. Moving the row, reading its x
  // and putting it back makes the conversion.
  row.SetWorldPosition(row.WorldPosition() + Vec2{shift, 0});
  const float to = row.position.x;
  row.SetPosition(from);
  MoveRow(to, kReveal);
}

// Takes the tier's first reward, which is also the one CollectItem pays. The first cell merely
// serves to look up the picture for the type.
void PassPanelController::ShowHeartReward(int tier) {
  if (!kind.collectsAll || items.empty() || tiers.empty()) return;
  // Once every tier is reached, the last one's reward stays.
  const int shown = std::clamp(tier, 0, static_cast<int>(tiers.size()) - 1);
  const auto& rewards = tiers[shown].item.items;
  if (rewards.empty()) return;
  const Picture picture = items.front()->PictureOf(rewards.front().typeReward);
  if (!picture) return;
  for (const Ref<Image>& image : imgReward) {
    if (image) image->picture = picture;
  }
}

// Merges all queued tiers into one offer, so the player sees a single popup however many tiers
// were reached.
void PassPanelController::CollectItem() {
  RewardOffer offer;
  for (const int tier : saveItemCanCollect) {
    const auto& rewards = tiers.at(tier).item.items;
    if (!rewards.empty()) AddPassReward(offer, kind.pass, rewards.front());
  }
  // Empties the queue before the popup opens, so a second call cannot offer the same tiers again.
  const std::vector<int> collected = std::exchange(saveItemCanCollect, {});
  if (collected.empty()) return;
  const PassKeys& keys = Keys();
  const int lastTier = static_cast<int>(tiers.size()) - 1;
  // The statuses are written as the popup grants, whether or not this panel is still open then.
  offer.onGranted = [&keys, collected, lastTier] {
    for (const int tier : collected) keys.VipStatus(tier).Set(kClaimed);
    // The event counts as done once the last tier is among those paid.
    if (std::ranges::find(collected, lastTier) != collected.end())
      CollectHeartDataController::instance->doneEvent.Set(1);
  };
  // The popup can outlast the panel, so the callback tests this reference before redrawing
  // anything.
  const Ref<PassPanelController> self = *this;
  offer.closeCallBack = [self, collected] {
    if (!self) return;
    for (const int tier : collected) self->Refresh(tier);
    self->ShowFill(self->fillNow, self->fillMax);
  };
  // With nothing to show no popup opens, yet the tiers must still be marked claimed, so both
  // callbacks run here in their usual order.
  if (IsEmpty(offer)) {
    offer.onGranted();
    offer.closeCallBack();
    return;
  }
  RewardPanelController::instance->Init(std::move(offer));
}

void PassPanelController::Update() {
  const double left = TimeStamp::Until(packTimeStamp, TimeStamp::LocalNow());
  if (left <= 0) {
    // Waits until the panel is open, and closes it just once. The flag is set before Close because
    // OnClose reads it.
    if (!expired && IsOpen()) {
      expired = true;
      Close();
    }
    return;
  }
  if (!tick.Due(left)) return;
  const std::string text = EventCountdown(left, EventCountdownStyle::ThreePart);
  for (const Ref<Label>& label : countDownText) {
    if (label) label->SetText(text);
  }
}

// A cycle that ends while the panel is open closes it without a word to the button, which sees the end itself.
void PassPanelController::OnClose() {
  if (expired) return;
  // Stores the count reached even if the animation was cut short, so crossings not yet shown are
  // not played next time.
  Keys().levelReward.Set(demLevelReward);
  RefreshPassButton(kind.pass);
}

void PassPanelController::LogAction() const {
  if (!Keys().eventName.empty()) APIController::instance->LogGameEventAction(Keys().eventName);
}

void PassPanelController::OpenPackPanel() {
  if (!Keys().buyPack || !premiumPanel) return;
  LogAction();
  premiumPanel.Instantiate(node);
  AudioController::instance->PlaySfx(premiumClip);
}

void PassPanelController::BTN_Click_OpenGoldPass() {
  LogAction();
  // This is the count of the last closing; the present one is stored only when the panel closes.
  const std::string seen = std::to_string(Keys().levelReward.Get());
  if (kind.pass == PassId::ChristmasNight) {
    APIController::instance->LogChristmasNightUserClickBuy("cn_button_active", seen);
  } else if (kind.pass == PassId::EasterDayPass) {
    APIController::instance->LogEasterDayPassUserClickBuy("etd_button_active", seen);
  }
  OpenPackPanel();
}

void PassPanelController::BTN_Click_OpenInfoLayer() {
  LogAction();
  if (infoLayer) infoLayer->SetActive(true);
  // Only the hearts swap layers; the other passes lay the rules over what is there.
  if (kind.collectsAll && mainLayer) mainLayer->SetActive(false);
}

void PassPanelController::BTN_Click_CloseInfoLayer() {
  LogAction();
  if (infoLayer) infoLayer->SetActive(false);
  if (mainLayer) mainLayer->SetActive(true);
  // Catches up on the guide that OnOpen skipped while the rules were showing.
  ShowTutorialIfDue();
}

void PassPanelController::BTN_Click_FirstTut0_DONE() { LogAction(); }

void PassPanelController::BTN_Click_FirstTut1_DONE() {
  LogAction();
  // The guide is due only at 1, so 2 ends it for good.
  Keys().firstTutorial.Set(2);
}

// The preference stays 1 until the last page is done, so a guide left midway returns when the
// panel is next opened; `tutorialShown` keeps it from starting twice in this one.
void PassPanelController::ShowTutorialIfDue() {
  if (tutorialShown || Keys().firstTutorial.Get() != 1 || tutorialPages.size() < 2 || tutorialTargets.size() < 2) {
    return;
  }
  tutorialShown = true;
  // A page whose button is not on show, such as the offer of a track already bought, is left out.
  std::vector<MenuTutorialPage> pages;
  for (size_t page = 0; page < 2; ++page) {
    const Ref<Node> target = tutorialTargets[page];
    if (!target || !target->IsActive()) continue;
    pages.push_back({.overlay = tutorialPages[page],
                     .target = [target] { return target; },
                     .action = [this] { BTN_Click_FirstTut0_DONE(); }});
  }
  // With neither target on show there is nothing to explain, and the guide counts as seen.
  if (pages.empty()) return BTN_Click_FirstTut1_DONE();
  // The last page points at a button, which its tap presses too.
  pages.back().action = [this, button = pages.back().target()] {
    BTN_Click_FirstTut1_DONE();
    if (button) MenuTutorial::Press(*button);
  };
  MenuTutorial::Open(node, std::move(pages));
}

void PassPanelController::BTN_Click_GO() {
  LogAction();
  OnHide();
  if (const auto menu = FindComponent<MainMenuController>()) menu->OnOpenMaxResInZone();
}

void PassPanelController::CloseToolTips() {
  for (const Ref<PassCellController>& cell : items) {
    if (cell) cell->CloseToolTips();
  }
}

void PassPanelController::UnlockPremium() {
  for (const Ref<PassCellController>& cell : items) {
    if (cell) cell->PlayUnlock();
  }
  if (btnOpenGoldPassPanel) btnOpenGoldPassPanel->SetActive(false);
  if (txtOpenedGoldPassPanel) txtOpenedGoldPassPanel->SetActive(true);
  AfterReal(kMarkerHold, [this] {
    for (int i = 0; i < std::ssize(items); ++i) Refresh(i);
  });
}

// An animation the mascot does not have is ignored, and the current one goes on.
void PassPanelController::PlayAnimation(const std::string& anim, bool isLoop) {
  if (skeBrimo && skeBrimo->HasClip(anim)) skeBrimo->Play(anim, {.loop = isLoop});
}

// Waits for the differences between the start times, which must therefore rise. For Easter these
// are 5, 2.167 and 5 s, then 5 s more to the cycle's end at 17.167.
Routine PassPanelController::SetAnimationBrimo() {
  while (true) {
    double at = 0;
    for (const MascotStep& step : kind.mascot) {
      if (step.at > at) co_await WaitReal(step.at - at);
      at = step.at;
      PlayAnimation(step.animation, step.loop);
    }
    co_await WaitReal(kind.mascotCycle - at);
  }
}

}  // namespace pan
