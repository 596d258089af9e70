/*
 * Runs an upgrade tab from the first selection to the finished upgrade: it lays out the buttons,
 * takes gold or rubies, starts the wait, counts it down and completes it. Select leads to Refresh,
 * which stops the running routines and starts UpdateDetailPanelView afresh; that routine shows the
 * item and, if it waits, counts down to OnCompleteUpgrade, which leads back to Refresh. The
 * handlers work on `current`, so a button must have been selected before they run. The stations'
 * tab adds a guided tour, which begins upgrades through BeginUpgrade directly and so charges
 * nothing.
 */
#include "progression/upgrades/upgrade_controller.h"

#include "core/audio/audio_controller.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/saturating.h"
#include "core/scenes/scene_controller.h"
#include "core/time/countdown_tick.h"
#include "engine/data/preferences.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "menu/home/main_menu_controller.h"
#include "progression/upgrades/upgrade_button.h"
#include "progression/upgrades/upgrade_detail.h"
#include "progression/widgets/tap_guide.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/api_controller.h"
#include "shop/shop_controller.h"
#include "tutorial/menus/menu_tutorial.h"

namespace pan {
namespace {

constexpr char kAdsName[] = "x2speed_waiting_upgrade";
constexpr double kAdCountDelay = 0.25;
/// More buttons than this stand in two rows.
constexpr int kLongestSingleRow = 3;

/// How many upgrade videos have paid out.
const IntPref kFreeX2SpeedAds{"Free_X2Speed_Ads"};

/// The first kitchen's first two upgrades are shown to the player on the way to its fourth level.
constexpr int kGuidedChapter = 1;
constexpr int kGuidedLevel = 4;
constexpr int kBreadMachine = 1100;
constexpr int kPlateMachine = 1105;
/// From the plate guide's appearance to the plate's selection.
constexpr double kPlateSelectDelay = 1;

DataController& Data() { return *DataController::instance; }

/// The menu is loading another scene, or itself for another zone, which has cleared the current restaurant: what its
/// screens would show now belongs to no restaurant.
bool IsMenuLeaving() { return SceneController::instance->IsLoading(); }

/// Whether the guide to that station's first upgrade is due, the price being well within the player's means. While
/// that upgrade is under way the station is still at its first level, and the guide would start it over.
bool IsFirstUpgradeDue(int machineId) {
  // The comparison is strict: at a price of 100, 100 gold is too little and 101 is enough, whereas
  // IsAffordable accepts the exact price.
  return Data().GetMachineUpgradeCost(machineId) < Data().Gold() && Data().GetMachineLevel(machineId) < 2 &&
         !UpgradeItem{UpgradeKind::Machine, machineId}.IsWaiting();
}

/// The recommended upgrade, else the first within the player's means, else the first.
UpgradeButton& FirstChoice(const std::vector<Ref<UpgradeButton>>& buttons) {
  // Two passes, so that a recommended button wins even when an affordable one stands before it; it
  // need only be unlocked, not affordable. The list must not be empty, since at(0) would throw.
  for (const auto& button : buttons) {
    if (button->Item().IsUnlocked() && button->Item().IsRecommended()) return *button;
  }
  for (const auto& button : buttons) {
    if (button->Item().IsAffordable()) return *button;
  }
  return *buttons.at(0);
}

std::string ScreenName(UpgradeKind kind, int chapter) {
  return fmt::format("{}{}", UpgradeTraits::Of(kind).screenTemplate, chapter);
}

}  // namespace

REGISTER_COMPONENT(UpgradeController, Component);
REGISTER_COMPONENT(MachineUpgradeController, UpgradeController);
REGISTER_COMPONENT(IngredientUpgradeController, UpgradeController);

Template UpgradeController::ScreenOf(UpgradeKind kind, int chapter) { return Template(ScreenName(kind, chapter)); }

bool UpgradeController::HasScreens(int chapter) {
  const SceneLibrary& library = SceneLibrary::Get();
  return library.HasTemplate(ScreenName(UpgradeKind::Machine, chapter)) &&
         library.HasTemplate(ScreenName(UpgradeKind::Ingredient, chapter));
}

std::vector<Ref<UpgradeButton>> UpgradeController::Buttons() const {
  return node.GetAllInChildren<UpgradeButton>(Search::All);
}

bool UpgradeController::IsUpgradeAvailable() const {
  // Asks only for the buttons' items, so it can also be answered from a template, where Start has
  // not run.
  return std::ranges::any_of(Buttons(), [](const Ref<UpgradeButton>& button) {
    return button->Item().IsAffordable() || button->Item().HasJustCompleted();
  });
}

void UpgradeController::Start() {
  const auto buttons = Buttons();
  const int count = static_cast<int>(buttons.size());
  // Rounds up, so that an odd count leaves the gap in the second row: 3 buttons take 3 columns, 4
  // take 2, and 5 take 3, in rows of 3 and 2.
  shelf->columns = count <= kLongestSingleRow ? count : (count + 1) / 2;
  for (const auto& button : buttons) button->Init();
  FirstChoice(buttons).OnSelect();
  OnFirstShown();
}

void UpgradeController::HidePanel() { node.Destroy(); }

UpgradeItem UpgradeController::Selected() const { return current->Item(); }

Node& UpgradeController::UpgradeBtn() const { return *detail->upgradeBtn; }

void UpgradeController::Select(UpgradeButton& button) {
  if (current) current->OnLostFocus();
  current = button;
  Refresh();
}

void UpgradeController::Refresh() {
  // Leaves one countdown at most, that of the current selection. This may also cut DelayUpgrade
  // short, so the flag is cleared here and not there; otherwise taps on the upgrade button would
  // stay ignored.
  StopAllRoutines();
  isUpgrading = false;
  StartRoutine(UpdateDetailPanelView());
}

Routine UpgradeController::UpdateDetailPanelView() {
  detail->Hide();
  co_await Wait(pauses.beforeRefresh);
  // Checked after the wait and before any of the item's data is read, because the menu may have
  // begun to leave in the meantime.
  if (IsMenuLeaving()) co_return;
  const UpgradeItem item = Selected();
  detail->Show(item, current->PictureAt(item.Level()), IsGuided());
  if (!item.IsWaiting()) co_return;

  AdsController& ads = *AdsController::instance;
  const bool offersAd = ads.CanShowAds(kAdsName) && ads.IsRewardVideoAdsReady() && item.Speed() == 1;
  // Set before the countdown starts, because ShowCountdown may switch the button on by itself once
  // little time is left.
  detail->EnableAdButton(offersAd);
  if (offersAd) APIController::instance->LogEventShowAds(kAdsName);
  co_await ShowUpgradeProcess();
}

Routine UpgradeController::ShowUpgradeProcess() {
  const UpgradeItem item = Selected();
  // At double speed the seconds go by too fast for one step a second.
  const bool isEverySecond = item.Speed() == 1;
  // The condition tests the number just shown, so the player sees 0 before the upgrade completes,
  // and the body runs once even if the wait ended while the screen was closed. Speed is read only
  // once above: when a video doubles it, onAdClosed calls Refresh, which starts this routine anew.
  do {
    duration = SaturatingInt(item.SecondsLeft());
    detail->ShowCountdown(duration, item.UpgradeTime());
    const double pause = isEverySecond ? CountdownTick::ToNextWallSecond() : 0;
    // The pause never exceeds the time left, so the last step ends with the wait and not at the
    // next full second.
    co_await WaitReal(std::min(pause, item.SecondsLeft()));
    if (IsMenuLeaving()) co_return;
  } while (duration > 0);
  OnCompleteUpgrade();
}

void UpgradeController::OnClickUpgrade() {
  if (isUpgrading || !Selected().CanBegin()) return;
  detail->PlayTapEffect();
  AudioController::instance->PlaySfx(upgradeAudio);

  const int price = Selected().Price();
  const std::string destination(Selected().Traits().goldDestination);
  if (Data().Gold() < price) {
    // The ruby panel calls back later, when this screen may be gone, hence the reference that is
    // tested first. No gold is taken on this path.
    const auto onPaid = [self = Ref(this)] {
      if (self) self->BeginUpgrade();
    };
    return FindComponent<MainMenuController>()->ShowUpgradeWithRubyPanel(price, onPaid, destination);
  }
  // Taken before BeginUpgrade, whose closing SaveData then stores the payment together with the
  // started upgrade.
  Data().AddGold(-price);
  BeginUpgrade();
  APIController::instance->LogEventSpentGold(price, destination);
}

void UpgradeController::BeginUpgrade() {
  const UpgradeItem item = Selected();
  // Tested again although OnClickUpgrade has done so: the ruby panel's callback and the guides
  // also come here, and the selection or its state may have changed since.
  if (!item.CanBegin()) return;
  Data().isUpgrade = true;
  isUpgrading = true;
  // Read before the upgrade begins. One without a wait completes further down, and Price() would
  // then answer for the level after it.
  const int price = item.Price();
  item.Begin();
  if (item.UpgradeTime() == 0) {
    OnCompleteUpgrade();
  } else {
    current->AutoWaitForUpgrade();
    StartRoutine(DelayUpgrade());
  }
  item.Announce(price);
  Data().SaveData(true);
}

Routine UpgradeController::DelayUpgrade() {
  // Selecting another button during this pause stops the routine, so the effect is left out, but
  // the upgrade itself has already been begun and saved.
  co_await Wait(pauses.afterUpgrade);
  current->PlayUpgradeEffect();
  Refresh();
}

void UpgradeController::OnCompleteUpgrade() {
  current->OnCompletedUpgrade();
  Refresh();
}

void UpgradeController::OnClickGetNowbyruby() {
  if (!Selected().IsWaiting()) return;
  // Uses the seconds last shown rather than the exact time left, so the charge equals the number
  // on the button. At 0 rubies the upgrade completes without a payment.
  const int rubies = RubiesToFinish(duration, Data().CurrentRestaurant());
  if (Data().Ruby() < rubies) {
    OpenShop(ShopTab::Rubies);
    return;
  }
  if (rubies > 0) {
    Data().AddRuby(-rubies);
    APIController::instance->LogEventSpentRuby(rubies, "finished_upgrade");
  }
  OnCompleteUpgrade();
}

void UpgradeController::OnClickGetNowbyAds() {
  // The reward callback only sets a flag; the effect waits for onAdClosed, when the video no
  // longer covers the screen.
  AdsController::instance->ShowVideoReward(WhileAlive(*this, &UpgradeController::onUserEarnedReward),
                                           WhileAlive(*this, &UpgradeController::onAdClosed),
                                           std::string(Selected().Traits().adLocation));
}

void UpgradeController::onAdClosed() {
  // Reading and clearing in one step makes each reward count once, and a video closed without a
  // reward changes nothing.
  if (!std::exchange(hasClaimReward, false)) return;
  // The wait may have ended while the video played; completing it again then only refreshes.
  if (Selected().IsWaiting() && Data().CurrentRestaurant().nowAdsTime < duration) {
    Selected().Process()->hasUsedX2Speed = true;
    Data().SaveData();
    current->Init();
    Refresh();
  } else {
    OnCompleteUpgrade();
  }
  APIController::instance->LogEventViewAds(kAdsName);
  // The player's data keeps this timer, so that it outlasts the screen.
  Data().After(kAdCountDelay, [] { kFreeX2SpeedAds.Add(1); });
}

bool MachineUpgradeController::AreFirstGuidesDue() {
  DataController& data = Data();
  // The prices are those of the current kitchen, which must be the first.
  if (data.currentChapter != kGuidedChapter || data.GetNextLevel(kGuidedChapter) != kGuidedLevel) return false;
  return IsFirstUpgradeDue(kBreadMachine) || IsFirstUpgradeDue(kPlateMachine);
}

void MachineUpgradeController::OnFirstShown() {
  if (!AreFirstGuidesDue()) return;
  const auto buttons = Buttons();
  if (buttons.size() < 2) return;
  // A guide needs both of its templates as well as a due upgrade, so no page may result even
  // though AreFirstGuidesDue has agreed.
  const bool isBreadDue = breadTutorial && breadStationTutorial && IsFirstUpgradeDue(kBreadMachine);
  const bool isPlateDue = plateTutorial && plateStationTutorial && IsFirstUpgradeDue(kPlateMachine);
  std::vector<MenuTutorialPage> pages;
  if (isBreadDue) std::ranges::move(GuidePages(breadStationTutorial, breadTutorial, 0, 0), std::back_inserter(pages));
  if (isPlateDue) {
    // Only needed when the bread's upgrade goes before. Selecting the plate at once would stop
    // DelayUpgrade, which waits 0.25 seconds before it plays the bread's effect.
    const double settle = isBreadDue ? kPlateSelectDelay : 0;
    std::ranges::move(GuidePages(plateStationTutorial, plateTutorial, 1, settle), std::back_inserter(pages));
  }
  if (pages.empty()) return;
  // First, so that the station's card shows the guided upgrade as free.
  isGuiding = true;
  // Relies on the display order: the bread machine's button is first and the plate machine's
  // second. The size check above keeps both indexes valid.
  buttons.at(isBreadDue ? 0 : 1)->OnSelect();
  // Wraps the last page only, so that with both guides the plate's upgrade is still shown as free
  // after the bread's. The old action is copied into the lambda before it is replaced.
  pages.back().action = [this, upgrade = pages.back().action] {
    upgrade();
    isGuiding = false;
  };
  MenuTutorial::Open(node, std::move(pages), {.delay = 0});
}

std::array<MenuTutorialPage, 2> MachineUpgradeController::GuidePages(const Template& station, const Template& upgrade,
                                                                     size_t button, double settle) {
  // Looks the button up at each use instead of keeping it, and gives an empty reference if the
  // index is out of range; the target is then empty and the tap selects nothing.
  const auto stationButton = [this, button]() -> Ref<UpgradeButton> {
    const auto buttons = Buttons();
    return button < buttons.size() ? buttons[button] : Ref<UpgradeButton>();
  };
  MenuTutorialPage stationPage{.overlay = station,
                               .target =
                                   [stationButton] {
                                     const Ref<UpgradeButton> found = stationButton();
                                     return found ? Ref(found->node) : Ref<Node>();
                                   },
                               .action =
                                   [stationButton] {
                                     if (const Ref<UpgradeButton> found = stationButton()) found->OnSelect();
                                   }};
  if (settle > 0) {
    // The page appears at once but takes no tap until `settle` seconds of real time have passed.
    stationPage.prepare = [settle](TapGuide& guide) {
      Button& spot = guide.node.At("Spot").Require<Button>();
      spot.SetInteractable(false);
      guide.AfterReal(settle, [spot = Ref(&spot)] { spot->SetInteractable(true); });
    };
  }
  return {std::move(stationPage), MenuTutorialPage{.overlay = upgrade,
                                                   .target = [this] { return Ref(UpgradeBtn()); },
                                                   .action = [this] { UpgradeMachine(); }}};
}

}  // namespace pan
