/*
 * Drives the ice-cream truck's panel together with its signs on the menu button and the map. From
 * the start of the view a routine settles the truck's wait about once a second and redraws
 * everything from the result, whether or not the panel is open. A claim or an upgrade changes the
 * truck first, then redraws, then saves. The two lessons hang on this cycle: one is offered after
 * opening, the other after a claim, and closing the panel takes down whichever is left.
 */
#include "progression/truck/ice_cream_controller.h"

#include "core/audio/audio_controller.h"
#include "core/content/item_ids.h"
#include "core/find_in.h"
#include "core/player/data_controller.h"
#include "core/time/countdown_tick.h"
#include "engine/animation/animator.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "events/harvest/harvest_button.h"
#include "menu/home/main_menu_controller.h"
#include "menu/home/menu_gates.h"
#include "menu/map/restaurant_collection.h"
#include "play/play_prefs.h"
#include "progression/truck/ice_cream_truck.h"
#include "progression/truck/truck_overlays.h"
#include "progression/widgets/countdown_text.h"
#include "shop/shop_controller.h"
#include "tutorial/menus/menu_tutorial.h"
#include "tutorial/tutorial_ids.h"

namespace pan {
namespace {

/// 1 in saves from before the upgrade tutorial had an id.
/// 1 once the panel has been closed.
const IntPref kFirstShowIc{"FirstShowIc"};

// Recorded in the player's data, so another number would offer the claim lesson again to players
// who have had it.
constexpr int kClaimTutorial = 102001;
/// From here until the truck opens, the seller announces it.
constexpr LevelId kFirstTalk{1, 3};
/// The time that the menu needs to build its map, and the panel to open.
constexpr double kSettlingSeconds = 0.25;

std::vector<int>& Tutorials() { return DataController::instance->GetTutorialData(); }

}  // namespace

REGISTER_COMPONENT(TruckFigures, Component);
REGISTER_COMPONENT(IceCreamController, UIView);

void TruckFigures::Show(const TruckLevel* level) {
  if (!level) {
    claimIce->text = storgeIce->text = timeUpgrade->text = "max";
    return;
  }
  claimIce->text = level->batch;
  storgeIce->text = level->storage;
  timeUpgrade->text = CountdownText(level->waitSeconds, CountdownStyle::HoursMinutes);
}

bool IceCreamController::HasBeenOpened() { return kFirstShowIc.Get() != 0; }

void IceCreamController::OnStart() { StartRoutine(Refill()); }

Routine IceCreamController::Refill() {
  Refresh();
  // The first refresh may come before the map exists and then skips the map's signs; the one after
  // this wait catches up on them.
  co_await WaitReal(kSettlingSeconds);
  while (true) {
    Refresh();
    // Waiting for the next second of the clock, rather than for a fixed second, keeps the
    // countdown from drifting by the time that each refresh takes.
    co_await WaitReal(CountdownTick::ToNextWallSecond());
  }
}

void IceCreamController::OnSHowPanel() {
  if (IceCreamTruck::IsUnlocked()) return Open();
  node.GetInParents<MainMenuController>()->ShowMessagePanel(
      DataController::instance->GetItemUnlockMessage(ItemId::kIceCream));
}

void IceCreamController::OnOpen() {
  Refresh();
  AfterReal(kSettlingSeconds, [this] { OfferClaimTutorial(); });
}

void IceCreamController::OnClose() {
  if (tutorial) tutorial->Destroy();
  // The flag is read before it is cleared, and cleared before the harvests are asked to check
  // again, so that they no longer find the lesson due.
  const bool wasLessonDue = prefs::kIsIceTut.Get() == 1;
  prefs::kIsIceTut.Set(0);
  // The harvests held their milestones back while the lesson was due.
  if (wasLessonDue) {
    for (const Ref<HarvestEventController>& harvest : FindComponents<HarvestEventController>()) {
      harvest->CheckClaimRewardPreCountLevel();
    }
  }
  // Only the first close goes on from here to bring up the menu's panel.
  if (HasBeenOpened()) return;
  kFirstShowIc.Set(1);
  node.GetInParents<MainMenuController>()->DisplayMenuPanel();
}

void IceCreamController::Refresh() {
  // Settling comes first because it moves the stored wait on; the steps below only display the
  // outcome.
  const int secondsLeft = IceCreamTruck::Settle();
  ShowWait(secondsLeft);
  // The wait runs down for a locked truck too, so a wait of zero is not enough to call ice cream
  // ready on the map.
  ShowOnMap(secondsLeft == 0 && IceCreamTruck::IsUnlocked());
  SetTextIceCream();
  SetProgressMileStone();
}

void IceCreamController::ShowWait(int secondsLeft) {
  const bool isReady = secondsLeft == 0;
  // A finished wait with a full storage offers no claim: at level 0 with 20 of 20 in stock, the
  // countdown takes the button's place and reads "Full". With 18 of 20 the claim is offered,
  // although only 2 of the batch of 5 will fit.
  const bool canClaim = isReady && !IceCreamTruck::IsStorageFull();
  claimTxt->text = Tr("common_claim") + fmt::format(" {}", IceCreamTruck::Current().batch);
  timeUpgrade->text = isReady ? Tr("Full") : Text(CountdownText(secondsLeft, CountdownStyle::Clock));
  btnTimeUpgrade->text = canClaim ? claimTxt->text : timeUpgrade->text;
  BtnClaim->SetActive(canClaim);
  BtnCountDown->SetActive(!canClaim);
  iceCreamIcon->SetActive(isReady);
  if (machineSkeleton->node.IsActive()) machineSkeleton->Continue(isReady ? "full" : "idle");
}

void IceCreamController::ShowOnMap(bool isReady) {
  btnNotification->SetActive(isReady);
  const Ref<RestaurantCollection> map = node.GetInParents<MainMenuController>()->activeRestaurantCollection;
  // The menu button's mark is already set by now, so a missing map costs only the map's own signs.
  if (!map) return;
  map->iceCreamNoti->SetActive(isReady);
  map->iceCreamTalk->SetActive(kFirstTalk.IsPassed() && !gates::kIceCreamTruck.IsPassed());
  for (const Ref<Animator>& figure : {map->iceCreamCar, map->icecreamHuman})
    figure->Continue(isReady ? "full" : "idle");
}

void IceCreamController::SetTextIceCream() {
  const TruckLevel& level = IceCreamTruck::Current();
  const bool isTop = IceCreamTruck::Level() == IceCreamTruck::kTopLevel;
  btnUpgrade->SetActive(!isTop);
  btnMax->SetActive(isTop);
  upgradeCost->text = level.upgradeCost;
  quatityIceCream->text = btnQuatityIceCream->text = fmt::format("{}/{}", IceCreamTruck::Stock(), level.storage);
  currentFigures->Show(isTop ? nullptr : &level);
  // The top level has no successor, and `at` would throw for it, so the next level is looked up
  // only below the top.
  nextFigures->Show(isTop ? nullptr : &kTruckLevels.at(IceCreamTruck::Level() + 1));
}

void IceCreamController::SetProgressMileStone() {
  const int level = IceCreamTruck::Level();
  machineSkeleton->SetSkin(std::to_string(level));
  // Both lists need an entry for each level from 0 to the top, seven in all. At level 2 the bar is
  // lit at 0, 1 and 2, and the marker stands at 2 alone.
  for (int i = 0; i <= IceCreamTruck::kTopLevel; ++i) {
    progressBarElement.at(i)->SetActive(i <= level);
    progressLevel.at(i)->SetActive(i == level);
  }
}

void IceCreamController::OnBtnClaimClick() {
  // The claim settles the wait itself and restarts it on success, so a second quick tap finds the
  // batch not ready and ends here.
  if (!IceCreamTruck::Claim()) return;
  AudioController::instance->PlaySfx(claimSfx);
  node.GetInParents<MainMenuController>()->IncreaseItem(BtnClaim->WorldPosition());
  Refresh();
  // Comes after the refresh, which decides whether the upgrade button that the lesson points at is
  // shown.
  OfferUpgradeTutorial();
  DataController::instance->SaveData();
}

void IceCreamController::OnBtnUpgradeClick() {
  // The button is hidden at the top level, so a refusal here normally means too few rubies, and
  // the shop opens on them.
  if (!IceCreamTruck::Upgrade()) {
    OpenShop(ShopTab::Rubies, false);
    return;
  }
  AudioController::instance->PlaySfx(upgradeSfx);
  Refresh();
  // The level is read after the upgrade, so the overlay shows the new truck.
  carPanelPrefab.Instantiate<IceCreamCarController>(node)->Init(IceCreamTruck::Level());
  DataController::instance->SaveData(true);
}

void IceCreamController::OnClickInfo() { infoPanel->OnShow(); }

void IceCreamController::OfferClaimTutorial() {
  // The panel may have been closed during the delay before this call. A claim button that is
  // hidden, because the batch is not ready or the storage is full, puts the lesson off to a later
  // opening without recording it.
  if (!IsOpen() || !BtnClaim->IsActive() || Holds(Tutorials(), kClaimTutorial)) return;
  tutorial =
      MenuTutorial::Open(node,
                         {{.overlay = iceCreamClaimPrefab,
                           .target = [button = BtnClaim] { return button; },
                           .action = [this] { OnBtnClaimClick(); }}},
                         {.delay = 0, .record = [] { AddOnce(Tutorials(), kClaimTutorial); }, .holdsBackKey = false})
          ->node;
}

// Its tap is the upgrade button's own.
void IceCreamController::OfferUpgradeTutorial() {
  // At the top level the upgrade button is hidden and the lesson would have nothing to point at.
  // Otherwise this lesson's node replaces the claim lesson's in `tutorial`, so closing the panel
  // removes the newer one.
  if (IsTutorialDone(TutorialId::IceCreamUpgrade()) || !btnUpgrade->IsActive()) return;
  tutorial = MenuTutorial::Open(
                 node, {{.overlay = iceCreamUpgradePrefab, .target = [button = btnUpgrade] { return button; }}},
                 {.delay = 0, .record = [] { CheckAndRecord(TutorialId::IceCreamUpgrade()); }, .holdsBackKey = false})
                 ->node;
}

}  // namespace pan
