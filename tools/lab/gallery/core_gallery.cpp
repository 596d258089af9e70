/*
 * Registers pictures of the game's common screens and panels, where a body brings the game to one
 * state and usually lets time pass until it has settled. The simplest bodies put a template over a
 * backdrop and stop there. The notices, rewards and loading bar go through the game's own
 * controllers, so the scene or panel that holds the controller has to be up before it is called.
 */
#include "core/notices/item_message_panel.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/prefs.h"
#include "core/rewards/reward_panel_controller.h"
#include "core/scenes/loading_scene_controller.h"
#include "engine/scene/scenes.h"
#include "lab/gallery.h"
#include "services/consent/gdpr_popup.h"

namespace pan::lab {
namespace {

constexpr double kSettled = 1.2;

void ShowNotice(Driver& driver, NotifyType type) {
  ShowBackdrop(driver);
  UIController::instance->ShowNotiFy(type);
  driver.Wait(kSettled);
}

void ShowRewards(Driver& driver, RewardOffer offer) {
  DataController::instance->LoadLocalData();
  // Chapter 1, level 3, state 1. The mark follows the load so that loading cannot replace it.
  DataController::instance->SetLevelState(1, 3, 1);
  ShowTemplate(driver, "RewardPanel");
  RewardPanelController::instance->Init(std::move(offer));
  driver.Wait(kSettled);
}

}  // namespace

GALLERY("core/logo") { driver.Wait(1.7); }
GALLERY("core/login") {
  GDPRPopup::AssumeConsent();
  driver.Until("Login");
  driver.Wait(2.4);
}
GALLERY("core/loading") {
  Scenes::Get().Load("Loading");
  // One step lets the loading scene come up, so that the search below has a controller to find.
  driver.Step();
  FindComponent<LoadingSceneController>()->UpdateLoadingBar(0.6);
  driver.Wait(kSettled);
}

GALLERY("core/rewards") {
  ShowRewards(driver, {.goldAmount = 500, .rubyAmount = 10, .canDouble = true, .adsName = "default"});
}
GALLERY("core/rewards-many") {
  // Ids and amounts pair up by position, so both lists need the same length: 3 of item 100000, 5
  // of item 102000, and one of each of the other six.
  ShowRewards(driver, {.unlimitEnergyTime = 30,
                       .itemIds = {100000, 102000, 121212, 40, 4, 310000, 320000, 330000},
                       .itemAmounts = {3, 5, 1, 1, 1, 1, 1, 1}});
}

GALLERY("core/notice-energy") { ShowNotice(driver, NotifyType::FullEnergy); }
GALLERY("core/notice-sign-in") { ShowNotice(driver, NotifyType::NotLoggedIn); }
GALLERY("core/message") {
  ShowTemplate(driver, "MessagePanel").Require<ItemMessagePanel>().Show(Tr("unlock_border"));
  driver.Wait(kSettled);
}
GALLERY("core/no-internet") { ShowTemplate(driver, "NoInternetPanel"); }
GALLERY("core/feedback") { ShowTemplate(driver, "FeedbackPanel"); }
GALLERY("core/subscribe") { ShowTemplate(driver, "SubscribePanel"); }
GALLERY("core/clear-data") { ShowTemplate(driver, "ClearAllDataPanel"); }
GALLERY("core/overlay") { ShowTemplate(driver, "LoadingOverlay"); }
GALLERY("core/restored") { ShowTemplate(driver, "RestoredPanel"); }
GALLERY("core/restore-failed") { ShowTemplate(driver, "RestoreFailedPanel"); }
GALLERY("core/ads-removed") { ShowTemplate(driver, "AdsRemovedPanel"); }
GALLERY("core/save-set-aside") {
  // Stored before the notice is put up, so the name is already there when the notice opens.
  prefs::kSetAsideSave.Set("data.dat.damaged-1");
  ShowTemplate(driver, "SaveSetAsideNotice");
}

}  // namespace pan::lab
