#include "menu/map/box_key_on_zone_controller.h"

#include "core/find_in.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "menu/home/main_menu_controller.h"
#include "menu/levels/key_panel_controller.h"
#include "menu/levels/level_selector_controller.h"
#include "menu/map/chest_progress.h"
#include "menu/map/chest_reward.h"
#include "menu/map/restaurant_button.h"
#include "menu/map/restaurant_collection.h"
#include "platform/analytics.h"
#include "tutorial/menus/menu_tutorial.h"
#include "tutorial/tutorial_ids.h"

namespace pan {
namespace {

/// How long it ignores taps after counting its keys.
constexpr double kSettleSeconds = 1;
constexpr double kTutorialDelay = 2;
constexpr double kRewardDelay = 0.25;

}  // namespace

REGISTER_COMPONENT(BoxKeyOnZoneController, Component);

RestaurantCollection& BoxKeyOnZoneController::Map() const { return *node.GetInParents<RestaurantCollection>(); }

int BoxKeyOnZoneController::CountKeys(int inFlight) const {
  return std::clamp(DataController::instance->GetTotalKeyGranted() - numberKeyPreviousRes - inFlight, 0, totalLevels);
}

void BoxKeyOnZoneController::ShowKeys(int keys) { keyCountText->SetText(fmt::format("{}/{}", keys, totalLevels)); }

void BoxKeyOnZoneController::OnEnable() { ShowKeys(CountKeys()); }

void BoxKeyOnZoneController::LoadData() {
  btnBox->SetInteractable(false);
  unlocking.Stop();
  unlocking = AfterReal(kSettleSeconds, [this] { btnBox->SetInteractable(true); });

  const int keys = CountKeys(prefs::kLevelGetKey.Get().empty() ? 0 : 1);
  ShowKeys(keys);
  if (const Ref<MainMenuController> menu = FindComponent<MainMenuController>()) menu->LoadMaxResZone();
  if (keys < totalLevels) return;
  if (boxSkeleton->Current() != "idle") boxSkeleton->Queue("idle");
  OfferTutorial();
}

// The first full chest is opened under guidance, once the map has settled with nothing in front of it; the chest to
// open is the zone's own, looked up as the guide points.
void BoxKeyOnZoneController::OfferTutorial() {
  if (IsTutorialDone(TutorialId::MysteryKeyBox())) return;
  AfterReal(kTutorialDelay, [this] {
    const Ref<MainMenuController> menu = FindComponent<MainMenuController>();
    if (!menu || !UIController::instance->ListUI().empty() || IsTutorialDone(TutorialId::MysteryKeyBox())) return;
    const auto chest = [map = Ref(Map())] { return map ? map->GetBoxKeyOnZoneController() : nullptr; };
    MenuTutorial::Open(*menu->cameraCanvas,
                       {{.overlay = Template("MysteryBoxTutorialPanel"),
                         .target = [chest] { return chest() ? Ref(chest()->node) : Ref<Node>(); },
                         .action =
                             [chest, menu] {
                               Analytics::Get().LogEvent("tut_mystery_key_box", {});
                               // Before the chest raises its own blocker for the opening.
                               menu->goBlockEvent->SetActive(false);
                               if (const auto found = chest()) found->BTN_OnClick_Box();
                             },
                         .prepare = [chest](TapGuide&) { chest()->SetAnimChestTut(); }}},
                       {.delay = 0, .record = [] { CheckAndRecord(TutorialId::MysteryKeyBox()); }});
  });
}

void BoxKeyOnZoneController::OnTouch() { boxSkeleton->Play("touch"); }

void BoxKeyOnZoneController::SetAnimChestTut() {
  After(0.5, [this] { boxSkeleton->Play("idle2"); });
  After(1, [this] { boxSkeleton->Play("touch", {.loop = true}); });
}

void BoxKeyOnZoneController::BTN_OnClick_Box() {
  const Ref<MainMenuController> menu = FindComponent<MainMenuController>();
  if (menu->isRewarding || isOpening) return;
  if (IsOpenable()) {
    StartRoutine(Open(menu));
  } else {
    keyPanelPrefab.Inspect<KeyPanelController>().Spawn(*menu->levelSelectorController, *menu->cameraCanvas, CountKeys(),
                                                       totalLevels);
  }
}

// The chest counts as opened from the lift of its lid, and its reward is promised then: a game that quits during the
// opening pays it as it exits, and does not offer the chest again. The last chest of a restaurant holds the
// restaurant's completion, which is marked and promised with it, though the certificate's cover shows first.
void BoxKeyOnZoneController::RecordOpening(MainMenuController& menu) {
  const auto& chests = Map().listKeyBox;
  const int position = std::ranges::find(chests, Ref(*this)) - chests.begin();
  ChestProgress::OpenGatesUpTo(position);
  prefs::kOpenChestPerLevels.Set((position + 1) % std::ssize(chests));
  prefs::kKeyBoxChefOpen.Add(1);
  if (CompletesRestaurant()) return menu.RecordCompletion(chapter);
  promisedReward = ChestReward();
  RewardPanelController::instance->Promise(*promisedReward);
}

bool BoxKeyOnZoneController::CompletesRestaurant() const {
  return totalLevels == DataController::instance->RestaurantOf(chapter).LevelCount();
}

Routine BoxKeyOnZoneController::Open(Ref<MainMenuController> menu) {
  isOpening = true;
  // Closing the level list now would stop the animation that the blockers wait for.
  Input::InterceptBack(*this, [] {});
  RecordOpening(*menu);

  const Ref<LevelSelectorController> list = menu->levelSelectorController;
  list->isOpenKeyWithBoxOutside = true;
  list->goBackground->alpha = 0;
  list->detailLevelZone1->SetScale({});
  Map().ButtonOf(chapter)->OnClickForZone1(false, false);
  list->notifyZone1->SetActive(false);
  if (isChangeRes) list->detailLevelZone1->SetActive(false);
  list->goBlockBg->SetActive(true);
  menu->goBlockEvent->SetActive(true);

  co_await WaitReal(1);
  list->SetAnimOpenChest([self = Ref(*this), list] { self->StartRoutine(self->DelayOpenBox(list)); });
}

Routine BoxKeyOnZoneController::DelayOpenBox(Ref<LevelSelectorController> list) {
  co_await Wait(0.5);
  DataController& data = *DataController::instance;
  list->goBlockBg->SetActive(false);
  if (isChangeRes) prefs::kUnlockChapterWithBoxOnZone.Set(chapter);
  data.isUpgrade = true;

  const bool completesRestaurant = CompletesRestaurant();
  if (completesRestaurant) Map().ScrollToHighestRestaurant();
  HandOverChest(*list, {.completesRestaurant = completesRestaurant,
                        .rewardDelay = kRewardDelay,
                        .promised = std::exchange(promisedReward, std::nullopt)});

  co_await Wait(0.5);
  LoadMap();
  node.Destroy();
}

void BoxKeyOnZoneController::LoadMap() {
  Map().ShowOnlyChest(ChestProgress::DueIn(ShownZone()));
  Map().LoadBaseLevelData(false);
}

}  // namespace pan
