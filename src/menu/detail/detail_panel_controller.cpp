/*
 * Runs the restaurant panel with its level list and its two upgrade tabs. OpenDetailPanel puts the
 * panel on the back stack and opens it after a short delay on the wanted tab. Each tab switch goes
 * through SwitchToTab, which updates the menu's tab index and hides the previous upgrade view.
 * Closing is delayed too: OnClose schedules the clean-up and a possible offer of free gold. The
 * tasks opening and closing must be stopped when the panel changes direction, or a late one would
 * undo the newer state.
 */
#include "menu/detail/detail_panel_controller.h"

#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/player/player_classify_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "menu/detail/upgrade_with_ruby_panel.h"
#include "menu/home/main_menu_controller.h"
#include "menu/home/menu_gates.h"
#include "menu/levels/level_selector_controller.h"
#include "menu/levels/stage_views.h"
#include "progression/upgrades/upgrade_controller.h"
#include "services/analytics/api_controller.h"
#include "services/rewards/free_reward_panels.h"
#include "tutorial/menus/menu_tutorial.h"
#include "tutorial/tutorial_ids.h"

namespace pan {
namespace {

constexpr double kOpenDelay = 0.1;
/// The first kitchen's level whose first stage done introduces the stages that follow it.
constexpr LevelId kStagesLesson{1, 11};
/// The panel springs open before the guide points into it.
constexpr double kStagesLessonDelay = 0.8;
constexpr std::string_view kKitchenTab = "StationsTab";

constexpr float kCoinHolderY = 510;
constexpr float kCoinHolderTravel = 800;
constexpr float kCoinHolderInSeconds = 0.5;
constexpr float kCoinHolderOutSeconds = 0.8;
constexpr const char* kSlideTween = "slide";

/// From 100 to 499, each hundred rarer than the one before.
int DrawFreeGold() {
  constexpr std::array kPercentiles{70, 90, 98};
  constexpr int kBand = 100;
  const float draw = Random::Game().Float(0, 100);
  // Each bound that the draw reaches adds one band. A draw of 95 passes 70 and 90 but not 98, so
  // least is 300 and the result lies between 300 and 399. The four bands have chances of 70, 20, 8
  // and 2 percent.
  const int least = kBand * (1 + std::ranges::count_if(kPercentiles, [&](int bound) { return draw >= bound; }));
  return Random::Game().Int(least, least + kBand);
}

}  // namespace

REGISTER_COMPONENT(DetailPanelController, UIView);

void DetailPanelController::OpenDetailPanel(int panelIndex) {
  // Cleared here because OfferFreeGold makes no offer on closing while it is set.
  DataController::instance->isUpgrade = false;
  OpenDetailPanel(panelIndex, false, false);
  // The coin holder moves at once, ahead of the delayed opening. It belongs to the upgrade tabs
  // and is put away for the level list.
  if (panelIndex == MenuTab::kLevels) {
    HideCoinHolder();
  } else {
    ShowCoinHolder();
  }
}

void DetailPanelController::OpenDetailPanel(int panelIndex, bool isOpenOutside, bool isOpenKeyWithBoxOutside) {
  DataController& data = *DataController::instance;
  data.countShowPopupMainHome = MainMenuController::kEntryPopupsOver;
  CheatBtn->SetActive(data.IsTestUser());
  UIController::instance->PushUitoStack(*this);
  // An upgrade screen that is still up belongs to the restaurant before.
  HideUpgradeViews();
  // A pending close would hide the list and the coin holder of the panel now being opened, and a
  // pending opening would still use the earlier arguments.
  closing.Stop();
  opening.Stop();
  opening = After(kOpenDelay, [=, this] { OpenOnTab(panelIndex, isOpenOutside, isOpenKeyWithBoxOutside); });
}

void DetailPanelController::OpenOnTab(int panelIndex, bool isOpenOutside, bool isOpenKeyWithBoxOutside) {
  // The player may have left for another zone during the opening delay.
  if (SceneController::instance->IsLoading()) return;
  const int chapter = DataController::instance->currentChapter;
  Open();
  restaurantName->SetText(RestaurantTitle(chapter));
  ShowBadges();
  // A chapter without upgrade screens falls back to the level list whichever tab was asked for.
  // Any index other than levels or ingredients ends on the machine tab.
  if (panelIndex == MenuTab::kLevels || !UpgradeController::HasScreens(chapter)) {
    ShowLevels(isOpenOutside, isOpenKeyWithBoxOutside);
    OfferStagesLesson();
  } else if (panelIndex == MenuTab::kIngredients) {
    OnClickIngredientUpgrade();
  } else {
    OnClickMachineUpgrade();
  }
}

// A level is played again for its further stages: the guide shows the next stage's star, and then Play.
void DetailPanelController::OfferStagesLesson() {
  DataController& data = *DataController::instance;
  // The lesson is offered while its level is both the chapter's focus level and already passed,
  // and until its id is recorded.
  if (data.currentChapter != kStagesLesson.chapter ||
      data.GetFocusKeyLevel(kStagesLesson.chapter) != kStagesLesson.level || !kStagesLesson.IsPassed() ||
      IsTutorialDone(TutorialId::LevelDetail())) {
    return;
  }
  // The guide's callbacks can run after the panel is gone, so they hold a Ref and test it instead
  // of capturing this.
  const Ref<DetailPanelController> self(*this);
  MenuTutorial::Open(*mainMenuController->cameraCanvas,
                     {{.overlay = Template("Level6_2TutorialPanel"),
                       .target =
                           [self] {
                             return self ? Ref(self->levelSelectorController->SubLevelBtnsZone1().at(1)->node)
                                         : Ref<Node>();
                           }},
                      {.overlay = Template("Level6_2TutorialPlay"),
                       .target = [self] { return self ? self->BtnPlay : Ref<Node>(); },
                       .action =
                           [self] {
                             if (!self) return;
                             self->levelSelectorController->OnClickPlay();
                             APIController::instance->LogEventCompleteTut();
                           }}},
                     {.delay = kStagesLessonDelay, .record = [] { CheckAndRecord(TutorialId::LevelDetail()); }});
}

void DetailPanelController::OnShow() {
  DataController::instance->countShowPopupMainHome = MainMenuController::kEntryPopupsOver;
  UIController::instance->isShowLevelDetail = true;
  // Stops the clean-up of a close still in progress, which would otherwise hide the list shortly
  // after the panel is shown again.
  closing.Stop();
  Open();
  coinHolder->SetActive(false);
}

void DetailPanelController::OnHide() {
  mainMenuController->tabIndex = MenuTab::kMap;
  UIController::instance->isShowLevelDetail = false;
  // A panel hidden during the opening delay must not open afterwards.
  opening.Stop();
  // It is on the back stack a moment before it shows.
  if (!Close()) UIController::instance->PopUiOutStack(*this);
}

void DetailPanelController::OnClose() {
  // At once: a level that is started from the panel leaves the scene before the delay is over.
  if (!hasShowFreeCoin) prefs::kCloseRubyUpgrade.Set(0);
  levelSelectorController->ShrinkCard(kCloseDelay);
  // The clean-up waits until the closing delay is over. It can be cancelled: OpenDetailPanel and
  // OnShow stop this task, and then no free gold is offered for that close either.
  closing = After(kCloseDelay, [this] {
    levelSelectorController->HidePanel();
    HideUpgradeViews();
    HideCoinHolder();
    OfferFreeGold();
  });
}

void DetailPanelController::OfferFreeGold() {
  DataController& data = *DataController::instance;
  // The offer needs more than timeDelayCoinRV seconds since the last one; at exactly that time it
  // is still held back.
  if (data.isUpgrade || Time::Now() - data.timeCoinRV <= data.timeDelayCoinRV) return;
  freeCoinPanelPrefab.Instantiate<FreeCoinPanelController>(*overlayCanvas)->Init(DrawFreeGold());
  mainMenuController->tabIndex = MenuTab::kPopup;
  // OnClose reads this flag before the delayed offer is made, so the change first counts at the
  // next close.
  hasShowFreeCoin = true;
  data.timeCoinRV = Time::Now();
  // The wait before the next offer comes from the player's current classification, and is fixed at
  // the moment of this offer.
  data.timeDelayCoinRV = PlayerClassifyController::instance->shopRewardRubyData.time;
}

void DetailPanelController::ShowBadges() {
  const int chapter = DataController::instance->currentChapter;
  // The badges need both the passed gate and a chapter with upgrade screens. The test comes first
  // in each condition below, so the upgrade controllers are not looked up for a chapter without
  // screens.
  const bool canUpgrade = gates::kUpgrades.IsPassed() && UpgradeController::HasScreens(chapter);
  ingredientNotiIcon->SetActive(canUpgrade && IngredientUpgradeController::Of(chapter).IsIngredientUpgradeAvailable());
  machineNotiIcon->SetActive(canUpgrade && MachineUpgradeController::Of(chapter).IsMachineUpgradeAvailable());
}

void DetailPanelController::OnClickLevelSelect() {
  ShowLevels(false, false);
  HideCoinHolder();
}

void DetailPanelController::ShowLevels(bool isOpenOutside, bool isOpenKeyWithBoxOutside) {
  DataController& data = *DataController::instance;
  // A player still in the first restaurant whose upgrades have not begun does not see the upgrade
  // buttons.
  const bool isBeginner = data.GetHighestRestaurant() == 1 && !gates::HaveUpgradesBegun();
  // Must be set before OfferToolTutorial, which gives up when these buttons are hidden.
  BtnUpgrade->SetActive(!isBeginner && UpgradeController::HasScreens(data.currentChapter));
  SwitchToTab(MenuTab::kLevels);
  levelSelectorController->Init(data.currentChapter, isOpenOutside, isOpenKeyWithBoxOutside);
  OfferToolTutorial();
}

// While the first upgrades wait to be shown, the level list points to the kitchen's tab, where they are. It has no
// id: it comes back at each opening until those upgrades are made.
void DetailPanelController::OfferToolTutorial() {
  if (!BtnUpgrade->IsActiveSelf() || !MachineUpgradeController::AreFirstGuidesDue()) return;
  const Ref<DetailPanelController> self(*this);
  MenuTutorial::Open(*mainMenuController->cameraCanvas, {{.overlay = Template("ToolPanelTutorial"),
                                                          // The player may have chosen a tab meanwhile.
                                                          .target =
                                                              [self] {
                                                                return self && self->levelSelectBtn->IsActiveSelf()
                                                                           ? self->BtnUpgrade->Find(kKitchenTab)
                                                                           : Ref<Node>();
                                                              },
                                                          .action =
                                                              [self] {
                                                                if (self) self->OnClickMachineUpgrade();
                                                              }}});
}

void DetailPanelController::OnClickIngredientUpgrade() {
  // The switch comes before the spawn: it hides the view of the tab left behind and clears both
  // references, so the new view is the one that is kept.
  SwitchToUpgrades(MenuTab::kIngredients, *ingredientNotiIcon);
  activeIngredientUpgrade =
      IngredientUpgradeController::Of(DataController::instance->currentChapter).Spawn(*upgradePage);
}

void DetailPanelController::OnClickMachineUpgrade() {
  SwitchToUpgrades(MenuTab::kStations, *machineNotiIcon);
  activeMachineUpgrade = MachineUpgradeController::Of(DataController::instance->currentChapter).Spawn(*upgradePage);
}

void DetailPanelController::SwitchToUpgrades(int tab, Node& badge) {
  // ShowLevels may have hidden these buttons, for a beginner for example, so an upgrade tab
  // switches them on itself.
  BtnUpgrade->SetActive(true);
  SwitchToTab(tab);
  levelSelectorController->MakeWayForUpgrades();
  levelSelectorController->HidePanel();
  // Opening the tab counts as having seen its notice; ShowBadges may bring the badge back at the
  // next opening.
  badge.SetActive(false);
  ShowCoinHolder();
}

void DetailPanelController::SwitchToTab(int tab) {
  mainMenuController->tabIndex = tab;
  // One of the three nodes is active at a time, the one for the current tab. The tool tutorial
  // relies on this to tell whether the level list is still showing.
  levelSelectBtn->SetActive(tab == MenuTab::kLevels);
  ingredientUpgradeBtn->SetActive(tab == MenuTab::kIngredients);
  machineUpgradeBtn->SetActive(tab == MenuTab::kStations);
  HideUpgradeViews();
}

void DetailPanelController::HideUpgradeViews() {
  // The reference is emptied as it is read, so a view is told to hide once however often this
  // runs.
  if (const auto view = std::exchange(activeIngredientUpgrade, nullptr)) view->HidePanel();
  if (const auto view = std::exchange(activeMachineUpgrade, nullptr)) view->HidePanel();
}

void DetailPanelController::ShowCoinHolder() {
  // The flag makes repeated calls harmless: moving from one upgrade tab to the other does not play
  // the slide again.
  if (std::exchange(hasShowCoinHolder, true)) return;
  coinHolder->SetActive(true);
  // The slide starts above its resting place, at 510 + 800 = 1310, and comes down to 510.
  coinHolder->SetPosition(coinHolder->position.WithY(kCoinHolderY + kCoinHolderTravel));
  Tween::MoveY(*coinHolder, kCoinHolderY, kCoinHolderInSeconds).Eased(Ease::OutCubic).Keyed(kSlideTween);
}

void DetailPanelController::HideCoinHolder() {
  if (!std::exchange(hasShowCoinHolder, false)) return;
  // The target is relative to where the holder is now, so a slide cut short leaves from its
  // current height. The node is switched off only once the slide is over.
  Tween::MoveY(*coinHolder, coinHolder->position.y + kCoinHolderTravel, kCoinHolderOutSeconds)
      .Keyed(kSlideTween)
      .Then([this] { coinHolder->SetActive(false); });
}

void DetailPanelController::CheatKey() {
  DataController& data = *DataController::instance;
  const LevelPtr level = LevelDataController::instance->currentLevel;
  // Without a current level there is nothing to mark, and the list is left as it is.
  if (!level) return;
  data.SetLevelState(*level, level->chapter, level->id);
  // The list is built again from the changed state before the save.
  ShowLevels(false, false);
  data.SaveData(true);
}

}  // namespace pan
