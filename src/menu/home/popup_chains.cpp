/// What the main menu shows by itself. Each chain is a table in order of precedence: the first entry that applies is
/// shown, and its popup runs the chain again as it closes, so an entry must not apply twice.
#include <span>

#include "core/find_in.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/player/player_classify_controller.h"
#include "core/time/time_stamp.h"
#include "engine/scene/scenes.h"
#include "events/christmas/daily_noel.h"
#include "events/harvest/harvest_button.h"
#include "events/harvest/harvest_data_controllers.h"
#include "events/passes/pass_buttons.h"
#include "events/passes/pass_data_controllers.h"
#include "events/super_chef/super_chef_controller.h"
#include "events/super_chef/super_chef_data_controllers.h"
#include "menu/detail/detail_panel_controller.h"
#include "menu/home/main_menu_controller.h"
#include "menu/home/menu_gates.h"
#include "menu/map/box_key_on_zone_controller.h"
#include "menu/map/restaurant_collection.h"
#include "menu/zones/zone_table.h"
#include "progression/truck/ice_cream_controller.h"
#include "shop/day_packs/day_packs.h"
#include "shop/flash/flash_sale.h"
#include "shop/piggy/piggy_bank.h"
#include "shop/piggy/piggy_bank_panels.h"
#include "shop/preorder/pre_order_gift_controller.h"
#include "shop/sale/packs_logic_controller.h"
#include "shop/starter/starter_pack_controller.h"
#include "tutorial/menus/menu_tutorial.h"
#include "tutorial/tutorial_ids.h"

namespace pan {
namespace {

constexpr int kFirstVisitTutorial = 201;
constexpr int kLevelListTutorial = 202;
constexpr LevelId kSecondLevel{1, 2};
/// The level after which the starter pack is first offered.
constexpr LevelId kStarterPackLevel{1, 12};
constexpr LevelId kPreOrderGiftLevel{1, 6};
/// The orange harvest's points at which its panel opens by itself.
constexpr std::array kHarvestMilestones{4, 8, 16};

/// Shows its popup if that is due, and returns whether the chain ends there.
using Entry = bool (*)(MainMenuController& menu);

bool LuckyNumber(MainMenuController& menu) { return menu.IntroduceLuckyNumber(); }

/// On the first return from the level after which the piggy bank is introduced.
bool PiggyBankIntroduction(MainMenuController& menu) {
  DataController& data = *DataController::instance;
  const LevelPtr won = LevelDataController::instance->lastestPassedLevel;
  const Ref<PiggyBankBtnController> piggy = FindComponent<PiggyBankBtnController>();
  if (!won || !piggy || LevelId{won->chapter, won->id} != PiggyBank::kIntroLevel) return false;
  if (!AddOnce(data.GetTutorialData(), PiggyBank::kIntroTutorial)) return false;
  data.SaveData();
  piggy->ShowIntroTutorial();
  menu.tabIndex = MenuTab::kPopup;
  return true;
}

/// Once a cycle, while the bank is full.
bool FullPiggyBank(MainMenuController& /*menu*/) {
  const Ref<PiggyBankBtnController> piggy = FindComponent<PiggyBankBtnController>();
  if (!piggy || !piggy->CanShowFullPiggyPanel()) return false;
  piggy->ShowFullPiggyPanel();
  return true;
}

bool FirstLevelList(MainMenuController& menu) {
  DataController& data = *DataController::instance;
  // A closing popup may run the chain before any restaurant was opened.
  if (data.currentChapter <= 0 || !AddOnce(data.GetTutorialData(), kLevelListTutorial)) return false;
  menu.canInstruction = false;
  menu.tabIndex = MenuTab::kLevels;
  menu.detailPanel->OpenDetailPanel(MenuTab::kLevels);
  return true;
}

/// Once the ice-cream truck has come, the player is shown where it parks, each time the chain runs until the guide has
/// shown: a panel over the truck's button and then a level can take the guide away unseen. A player who has found the
/// truck's panel alone needs no guide to it.
bool IceCreamTruckTutorial(MainMenuController& menu) {
  if (!menu.IceCreamCarBtn || !menu.IceCreamCarBtn->IsActive() || IsTutorialDone(TutorialId::IceCreamCar()) ||
      IceCreamController::HasBeenOpened()) {
    return false;
  }
  MenuTutorial::Open(*menu.cameraCanvas,
                     {{.overlay = Template("IceCreamCarTutorial"),
                       .target = [&menu] { return menu.IceCreamCarBtn; },
                       .action = [&menu] { menu.OpenIceCreamCarPopup(); }}},
                     {.record = [] { CheckAndRecord(TutorialId::IceCreamCar()); }});
  return true;
}

/// A zone's way out, pointed at when its last restaurant was completed, until that guide has shown.
bool SwitchZoneTutorial(MainMenuController& menu) {
  const Ref<RestaurantCollection> map = menu.activeRestaurantCollection;
  if (!map || !map->IsSwitchZoneTutorialDue()) return false;
  map->ScrollToNextZoneBtn({});
  map->ShowSwitchZoneTutorial();
  return true;
}

/// The first win in the calendar's season shows its button, and points at it.
bool DecemberCalendarReveal(MainMenuController& menu) {
  const Ref<DailyNoelController> calendar = FindComponent<DailyNoelController>();
  return calendar && calendar->RevealOnce(*menu.cameraCanvas);
}

bool DailyReward(MainMenuController& menu) {
  const std::string name = "dailyreward";
  if (!menu.CanShowPopup(name) || !gates::IsDailyRewardDue(gates::kDailyRewardAtEntry)) return false;
  menu.AddPopupSessionShowed(name);
  menu.OpenPopup(menu.dailyReward);
  return true;
}

/// The starter pack, or a sale panel, when the time since either last opened allows.
bool SalePacks(MainMenuController&) {
  const auto sale = FindComponent<PacksLogicController>();
  if (!sale || !PlayerClassifyController::instance->salePackData.isactive || !sale->CanOpenPackPanel()) return false;
  sale->CheckAndOpenPackPanel();
  return true;
}

/// The first holiday of `members` whose packs the player has not been shown: it starts its first two-day period.
bool FirstDayPackOf(std::span<const DayPackMember> members) {
  for (const DayPackMember& member : members) {
    const Ref<DayPackController> controller = day_packs::FindController(member);
    if (!controller || !day_packs::IsUnlocked(member) || member.FirstShow().Get() != 0 || !member.CanDisplayPack()) {
      continue;
    }
    member.Timer().Set(TimeStamp::ToStoredEnd(TimeStamp::LocalNow() + day_packs::kPeriod));
    controller->OpenPackPanel();
    member.FirstShow().Set(1);
    return true;
  }
  return false;
}

/// The holidays come in three groups, with the events' introductions between them.
constexpr int kSpringHolidays = 4;
constexpr int kEarlySummerHolidays = 2;

bool FirstSpringDayPack(MainMenuController&) { return FirstDayPackOf(DayPackMembers().first(kSpringHolidays)); }

bool FirstEarlySummerDayPack(MainMenuController&) {
  return FirstDayPackOf(DayPackMembers().subspan(kSpringHolidays, kEarlySummerHolidays));
}

bool FirstLaterDayPack(MainMenuController&) {
  return FirstDayPackOf(DayPackMembers().subspan(kSpringHolidays + kEarlySummerHolidays));
}

/// An event's introduction: its intro button, which a guide points at until the player taps it.
template <class Button>
bool EventIntro(MainMenuController& menu) {
  const Ref<Button> button = FindComponent<Button>();
  if (!button || !button->IsIntroDue()) return false;
  button->ShowIntro(menu);
  return true;
}

/// A holiday already shown, once in each visit.
bool DayPack(MainMenuController& menu) {
  for (const DayPackMember& member : DayPackMembers()) {
    const Ref<DayPackController> controller = day_packs::FindController(member);
    const std::string name(member.popupName);
    if (!controller || !day_packs::IsUnlocked(member) || member.FirstShow().Get() != 1 || !member.CanDisplayPack() ||
        !menu.CanShowPopup(name)) {
      continue;
    }
    menu.AddPopupSessionShowed(name);
    controller->OpenPackPanel();
    return true;
  }
  return false;
}

/// Once the player's time is over, its final place is paid once; after that the chain goes on past it.
bool SuperChefEndReward(MainMenuController& /*menu*/) {
  const Ref<SuperChefController> chef = SuperChefController::instance;
  if (!chef) return false;
  // The chain may run before the button's own first look at the time left.
  chef->CheckDoneEvent();
  if (prefs::kSuperChefDone.Get() != 1 || prefs::kIsCollelctDoneEventSuperChef.Get() != 0) return false;
  return chef->RewardEndEv();
}

/// Its first offer, which starts its clock.
bool FirstStarterPack(MainMenuController& menu) {
  const bool isDue = LevelId{menu.lastedChapter, menu.lastedId} == kStarterPackLevel &&
                     prefs::kStarterPack.Get() == 0 && DataController::instance->gameData.userIapValue == 0;
  if (!isDue) return false;
  prefs::kStarterPack.Set(TimeStamp::ToStored(TimeStamp::UtcNow()));
  FindComponent<StarterPackController>()->OpenPackPanel();
  return true;
}

/// Once in each visit while it stands.
bool StarterPack(MainMenuController& menu) {
  const std::string name = "starter";
  if (!StarterPackController::CanDisplayPack() || !menu.CanShowPopup(name)) return false;
  FindComponent<StarterPackController>()->OpenPackPanel();
  menu.AddPopupSessionShowed(name);
  return true;
}

/// After level 1-6 until it is taken, and once in a visit: closing it unclaimed runs the chain again.
bool PreOrderGift(MainMenuController& menu) {
  const bool isDue = LevelId{menu.lastedChapter, menu.lastedId} == kPreOrderGiftLevel &&
                     prefs::kPreOrderPack.Get() == 0 && menu.CanShowPopup(PreOrderGiftController::kPopupName);
  if (!isDue) return false;
  menu.AddPopupSessionShowed(PreOrderGiftController::kPopupName);
  menu.OpenPopup(menu.preOderPanelPrefabs);
  return true;
}

/// A tier of hearts reached since the panel last showed: the panel opens by itself, once the flights have landed.
bool CollectHeartReward(MainMenuController& /*menu*/) {
  constexpr double kAfterFlights = 1.5;
  const Ref<CollectHeartController> hearts = CollectHeartController::Instance();
  const Pass& pass = *CollectHeartDataController::instance;
  if (!hearts || !hearts->CheckOpenAndReciveReward() || pass.hasShow.Get() != 1 || !pass.GetActiveEvent()) {
    return false;
  }
  // A guide that the win brought, such as the first full chest's, may have taken the screen in the meantime: the
  // panel then stays shut, and pays the tier at its next opening.
  hearts->After(kAfterFlights, [hearts] {
    if (hearts && !FindComponent<MenuTutorial>()) hearts->OnClickOpenPanel();
  });
  return true;
}

/// It opens its panel itself when it answers yes.
bool FlashSale(MainMenuController& /*menu*/) {
  const Ref<FlashSaleController> sale = FindComponent<FlashSaleController>();
  return sale && sale->CanShowFlashSale();
}

/// Tried once, as the menu comes back from a win, ahead of the post-level chain.
constexpr Entry kWelcomeBack[] = {
    PiggyBankIntroduction,
    SalePacks,
    LuckyNumber,
    CollectHeartReward,
};

/// After a won level. It ends in `GoOnAfterWin`.
constexpr Entry kPostLevelChain[] = {
    FullPiggyBank,
    FirstLevelList,
    FirstSpringDayPack,
    EventIntro<OrangeHarvestEventController>,
    EventIntro<PumkinEventController>,
    FirstEarlySummerDayPack,
    PassButton::IntroduceDue,
    EventIntro<SuperChefController>,
    FirstLaterDayPack,
    FirstStarterPack,
    FlashSale,
    SuperChefEndReward,
    IceCreamTruckTutorial,
    SwitchZoneTutorial,
    DecemberCalendarReveal,
    PreOrderGift,
};

/// At the app's start, until a restaurant is opened. It ends in `GoOnAtEntry`.
constexpr Entry kEntryChain[] = {
    StarterPack,
    DailyReward,
    DayPack,
};

bool ShowFirst(std::span<const Entry> chain, MainMenuController& menu) {
  return std::ranges::any_of(chain, [&](Entry entry) { return entry(menu); });
}

/// A newcomer cannot back out of the game before the second level.
void GuardFirstVisit() {
  const bool isIntroduced = Holds(DataController::instance->GetTutorialData(), kFirstVisitTutorial);
  if (!isIntroduced && !kSecondLevel.IsPassed()) UIController::instance->CanBack = false;
}

/// A chest that is ready to open keeps the player on the map.
void OpenRestaurantUnlessChestIsFull(MainMenuController& menu) {
  const auto chest = menu.activeRestaurantCollection->GetBoxKeyOnZoneController();
  if (chest && !chest->IsOpenable()) menu.OnOpenMaxResInZone();
}

void GoOnAfterWin(MainMenuController& menu) {
  if (menu.isOpenEventPanel || Holds(kHarvestMilestones, OrangeHarvestDataController::instance->points.Get())) return;
  menu.tabIndex = MenuTab::kLevels;
  const bool isFirstLookAtMap = LevelId{menu.lastedChapter, menu.lastedId} == kSecondLevel &&
                                DataController::instance->GetLevelState(kSecondLevel.chapter, kSecondLevel.level) == 1;
  if (!isFirstLookAtMap) OpenRestaurantUnlessChestIsFull(menu);
}

void GoOnAtEntry(MainMenuController& menu) {
  // The way out's guide keeps the map in sight.
  const bool isGuided = SwitchZoneTutorial(menu);
  if (!isGuided && ShownZone().Holds(DataController::instance->GetHighestRestaurant())) {
    OpenRestaurantUnlessChestIsFull(menu);
  }
  if (UIController::instance->ListUI().empty()) menu.ShowUI();
}

}  // namespace

void MainMenuController::ShowFirstAfterWin() {
  if (!ShowFirst(kWelcomeBack, *this)) DisplayMenuPanel();
}

void MainMenuController::DisplayMenuPanel() {
  if (isRewarding) return;
  GuardFirstVisit();
  if (!ShowFirst(kPostLevelChain, *this)) GoOnAfterWin(*this);
}

void MainMenuController::DisPlayMenuSessionSecond() {
  GuardFirstVisit();
  if (ShowFirst(kEntryChain, *this)) {
    HideUI();
  } else {
    GoOnAtEntry(*this);
  }
}

void MainMenuController::SetDisplayMenuSession() {
  if (isRewarding) return;
  DataController& data = *DataController::instance;
  const bool isAtEntry =
      !LevelDataController::instance->lastestPassedLevel && data.GetStateScene() != PlayStateScene::changeScene;
  if (isAtEntry && data.countShowPopupMainHome < kEntryPopupsOpen) return DisPlayMenuSessionSecond();
  if (isAtEntry) data.countShowPopupMainHome = kEntryPopupsOver;
  if (UIController::instance->ListUI().empty()) ShowUI();
}

void MainMenuController::ResumePopupChain() {
  if (LevelDataController::instance->lastestPassedLevel) {
    DisplayMenuPanel();
  } else {
    SetDisplayMenuSession();
  }
}

void MainMenuController::AddPopupSessionShowed(const std::string& namePopup) { AddOnce(listShowPopups, namePopup); }

bool MainMenuController::CanShowPopup(const std::string& namePopup) const { return !Holds(listShowPopups, namePopup); }

}  // namespace pan
