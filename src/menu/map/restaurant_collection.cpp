// The map's restaurants, chests and overlays.
#include "menu/map/restaurant_collection.h"

#include <set>

#include "core/find_in.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "engine/animation/animator.h"
#include "engine/base/per_run.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "menu/home/main_menu_controller.h"
#include "menu/map/box_key_on_zone_controller.h"
#include "menu/map/button_level_ui.h"
#include "menu/map/chest_progress.h"
#include "menu/map/key_controller.h"
#include "menu/map/restaurant_button.h"
#include "menu/zones/zone_table.h"
#include "progression/truck/ice_cream_controller.h"
#include "tutorial/menus/menu_tutorial.h"

namespace pan {
namespace {

constexpr float kLockedBrightness = 0.5;
constexpr Vec2 kBannerPlace{107, 27};
constexpr float kKeyFlightSeconds = 0.75;

// The sky's pace follows from a span that shrinks with each restaurant unlocked.
constexpr float kSkySpan = 4406;
constexpr float kSkySpanPerRestaurant = 240;

const IntPref kLastZoneIntroduced{"ZoneIntroduction_3"};
/// By zone, the ids under which the save records its introduction and the tutorial of its way out.
const std::map<int, int> kIntroductionIds{{1, 204}, {2, 208}};
const std::map<int, int> kSwitchTutorialIds{{0, 205}, {1, 207}};
/// The zones without such an id whose completion has pointed at their way out in this run, before its guide showed.
PerRun<std::set<int>> unguidedWaysOut;
/// Under the map's way out, in every zone but the last.
constexpr std::string_view kSwitchZoneButton = "SwitchZone";

/// Asking records the visit.
bool IsFirstVisit(int zoneIndex) {
  if (kIntroductionIds.contains(zoneIndex)) {
    return AddOnce(DataController::instance->GetTutorialData(), kIntroductionIds.at(zoneIndex));
  }
  // Zones 1 and 2 keep their visit in the tutorial data, the last zone in a preference of its own.
  // Zone 0 matches neither, so it is not introduced.
  if (zoneIndex != kZoneCount - 1 || kLastZoneIntroduced.Get() == 1) return false;
  kLastZoneIntroduced.Set(1);
  return true;
}

}  // namespace

REGISTER_COMPONENT(RestaurantCollection, Component);

// Runs again after a restaurant is completed, to light the one just unlocked. The introduction can
// be asked for each time because the first ask records the visit.
void RestaurantCollection::InitiateResBtns() {
  for (const auto& button : restaurantButtons) {
    button->SetUpColor(DataController::instance->IsRestaurantUnlocked(button->resIndex) ? 1 : kLockedBrightness);
  }
  ShowZoneIntroduction();
}

void RestaurantCollection::LoadData() {
  ChestProgress::Initialise();
  ChestProgress::CatchUpWith(ShownZone());
  // Asked for once the chest progress has caught up with the zone. The chest must then be shown
  // before GetBoxKeyOnZoneController looks, since that finds it by its active flag.
  const int due = ChestProgress::DueIn(ShownZone());
  ShowOnlyChest(due);
  // SetDataLevelButtons later uses this as an index into listKeyBox. With no chest on show the
  // earlier value stays.
  if (GetBoxKeyOnZoneController()) prefs::kOpenChestPerLevels.Set(due);

  const int highestRes = DataController::instance->GetHighestRestaurant() - 1;
  // ScrollBG divides the map's position by this, so it must be set first, and a smaller ratio
  // means a faster sky. With restaurant 4 the highest, highestRes is 3 and the span 4406 - 3 * 240
  // = 3686. The span stays positive up to a highestRes of 18, which leaves 86; a negative one
  // would send the sky the other way.
  ratio = (kSkySpan - highestRes * kSkySpanPerRestaurant) / (node.Size().x / 2);
  ScrollBG();
}

void RestaurantCollection::ShowOnlyChest(int position) {
  for (int i = 0; i < std::ssize(listKeyBox); ++i) {
    // Emptied handles keep their slot, so an index still means the same place on the trail. A
    // position outside the list, such as -1, hides every chest.
    if (const auto chest = listKeyBox[i]) chest->node.SetActive(i == position);
  }
}

Ref<BoxKeyOnZoneController> RestaurantCollection::GetBoxKeyOnZoneController() const {
  for (const auto& chest : listKeyBox) {
    // The chest's own flag counts, so one under an inactive parent is still found.
    if (chest && chest->node.IsActiveSelf()) return chest;
  }
  return nullptr;
}

Ref<RestaurantButton> RestaurantCollection::ButtonOf(int chapter) const {
  for (const auto& button : restaurantButtons) {
    if (button->resIndex == chapter) return button;
  }
  return nullptr;
}

Ref<Node> RestaurantCollection::GetRestaurantById(int resIndex) const {
  if (const auto button = ButtonOf(resIndex)) return button->node;
  // When the first zone's last restaurant has no button here, the way out stands in for it.
  return resIndex == kZoneTable.front().LastChapter() ? switchZoneBtn : nullptr;
}

void RestaurantCollection::ShowKeyBanner(int chapter) {
  DataController& data = *DataController::instance;
  // Read before the button is looked for, so the chapter must exist even when its banner ends up
  // hidden.
  keyBanner->SetText(fmt::format("{}/{}", data.GetTotalKeyGranted(), data.RestaurantOf(chapter).keyRequired));
  resNameText->SetText(RestaurantTitle(chapter));

  Node& banner = *keyBanner->node.Parent();
  const auto button = ButtonOf(chapter);
  // Without a button the banner is hidden and stays under its former parent.
  banner.SetActive(button && !data.IsRestaurantUnlocked(chapter));
  if (!button) return;
  banner.SetParent(button->node);
  banner.SetPosition(kBannerPlace);
}

Routine RestaurantCollection::CollectPendingKey() {
  if (prefs::kLevelGetKey.Get().empty()) co_return;
  const Ref<KeyController> key = buttonLevelCollectKey ? buttonLevelCollectKey->keyController : nullptr;
  // When this fails, the steps after the flight still run, so the pending key is settled at once.
  if (key && key->node.IsActive() && GetBoxKeyOnZoneController()) {
    key->OnCollectKey(kKeyFlightSeconds);
    // It hides itself on landing. Watching for that also covers a key that is taken off its button on the way.
    while (key && key->node.IsActive()) co_await NextFrame();
  }
  buttonLevelCollectKey = nullptr;
  // Emptied only after the flight: if the routine is stopped on the way, the level stays stored
  // for a later call.
  prefs::kLevelGetKey.Set("");
  // Looked up anew, as frames may have passed since the check before the flight.
  if (const auto chest = GetBoxKeyOnZoneController()) chest->LoadData();
}

void RestaurantCollection::ShowZoneIntroduction() {
  if (IsFirstVisit(ShownZoneIndex())) StartRoutine(Introduce());
}

Routine RestaurantCollection::Introduce() {
  // Hangs from the scene's root and not from the map, so the routine destroys it itself after the
  // two waits.
  const Ref<Animator> overlay = zoneIntroductionPrefab.Instantiate<Animator>(node.SceneRoot());
  overlay->Play("Appear");
  co_await Wait(1.8);
  overlay->Play("Disappear");
  co_await Wait(0.2);
  overlay->node.Destroy();
}

// The first two zones show their way out once; the later ones each time their last restaurant is completed. The last
// zone has no way out to show.
void RestaurantCollection::ShowSwitchZoneTutorial() {
  if (!switchZoneBtn || !switchZoneBtn->Find(kSwitchZoneButton)) return;
  const int zone = ShownZoneIndex();
  const auto id = kSwitchTutorialIds.find(zone);
  if (id == kSwitchTutorialIds.end()) {
    // Goes in before the guide is opened: the guide's record takes the zone out again, and if the
    // guide cannot open, the zone stays due.
    unguidedWaysOut->insert(zone);
    ShowSwitchZoneGuide([zone] { unguidedWaysOut->erase(zone); });
    return;
  }
  if (Holds(DataController::instance->GetTutorialData(), id->second)) return;
  ShowSwitchZoneGuide([tutorial = id->second] { AddOnce(DataController::instance->GetTutorialData(), tutorial); });
}

bool RestaurantCollection::IsSwitchZoneTutorialDue() const {
  if (!switchZoneBtn || !switchZoneBtn->Find(kSwitchZoneButton)) return false;
  const int zone = ShownZoneIndex();
  const auto id = kSwitchTutorialIds.find(zone);
  if (id == kSwitchTutorialIds.end()) return unguidedWaysOut->contains(zone);
  DataController& data = *DataController::instance;
  // Zones 0 and 1 are judged from the save: the last restaurant is rewarded and id 205 or 207 is
  // not yet held.
  return data.HasRestaurantRewarded(kZoneTable.at(zone).LastChapter()) && !Holds(data.GetTutorialData(), id->second);
}

void RestaurantCollection::ShowSwitchZoneGuide(std::function<void()> record) {
  const Ref<MainMenuController> menu = FindComponent<MainMenuController>();
  // Checked here too because the developers' shortcut in Update comes straight to this method.
  if (!menu || !switchZoneBtn || !switchZoneBtn->Find(kSwitchZoneButton)) return;
  // The guide's callbacks may run after the map is gone, so they hold a handle and test it first.
  const Ref<RestaurantCollection> self(*this);
  MenuTutorial::Open(*menu->cameraCanvas,
                     {{.overlay = Template("SwitchZoneTutorial"),
                       .target = [self] { return self ? self->switchZoneBtn->Find(kSwitchZoneButton) : Ref<Node>(); },
                       .action =
                           [self] {
                             if (self) self->OnClickSwitchZone();
                           }}},
                     {.record = std::move(record)});
}

void RestaurantCollection::OnClickSwitchZone() { FindComponent<MainMenuController>()->OnClickSwitchZone(); }

void RestaurantCollection::OnClickComingSoon() {
  // One past the last restaurant: while that number counts as locked, OnSelectRestaurant hands it
  // to DelayOpenResUnlockPanel, which finds it above the maximum and opens the coming-soon popup.
  FindComponent<MainMenuController>()->OnSelectRestaurant(DataController::MAX_RESTAURANT + 1, false, false, true);
}

void RestaurantCollection::OnClickIceCreamCar() { FindComponent<IceCreamController>()->OnBtnIceCreamCarClick(); }

}  // namespace pan
