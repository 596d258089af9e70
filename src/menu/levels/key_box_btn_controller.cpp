/*
 * Runs the box button that closes a segment of the level list: it counts keys, flies in a key just
 * won, and opens once. Start reads the segment and hands over to CollectKey, which keeps
 * isCollectingKey set, and so taps ignored, until the count has settled. A tap then goes one of
 * three ways: to the key panel while keys are missing, to the map's chest if that is full and of
 * the same restaurant, or to the box's own reward. That reward is handed over by the level list,
 * because the box is destroyed soon after.
 */
#include "menu/levels/key_box_btn_controller.h"

#include "core/audio/audio_controller.h"
#include "core/find_in.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/prefs.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "menu/home/main_menu_controller.h"
#include "menu/levels/key_panel_controller.h"
#include "menu/levels/level_btn_controller.h"
#include "menu/levels/level_segments.h"
#include "menu/levels/level_selector_controller.h"
#include "menu/map/box_key_on_zone_controller.h"
#include "menu/map/chest_reward.h"
#include "menu/map/restaurant_collection.h"
#include "platform/analytics.h"
#include "tutorial/menus/menu_tutorial.h"
#include "tutorial/tutorial_ids.h"

namespace pan {
namespace {

constexpr double kCollectDelay = 0.25;
constexpr float kKeyFlightSeconds = 0.7;
constexpr double kIdleHintSeconds = 10;
constexpr double kOpeningSeconds = 0.8;
constexpr double kLingerSeconds = 0.5;
constexpr double kUnboxSeconds = 0.2;

/// The chest that is due on the map, once it has all its keys.
Ref<BoxKeyOnZoneController> FullChest() {
  // Null means either that there is no chest or that it still lacks keys; the callers treat both
  // alike.
  const auto chest = FindComponent<RestaurantCollection>()->GetBoxKeyOnZoneController();
  return chest && chest->IsOpenable() ? chest : nullptr;
}

}  // namespace

REGISTER_COMPONENT(KeyBoxBtnController, Component);

Ref<KeyBoxBtnController> KeyBoxBtnController::Spawn(Vec2 localSpawnPos, Node& parent) {
  const auto box = Template(node).Instantiate<KeyBoxBtnController>(parent);
  box->node.SetPosition(localSpawnPos);
  return box;
}

void KeyBoxBtnController::Start() {
  instructionTime = Time::Now();
  ABtesting = prefs::kAbTesting.Get();
  levelSelector = FindComponent<LevelSelectorController>();
  chapter = DataController::instance->currentChapter;
  totalLevelRestaurant = DataController::instance->RestaurantOf(chapter).LevelCount();

  // The target is the number of the segment's last listed level, not the restaurant's level count:
  // with 7 keys and a last level of 10 the label reads 7/10. The restaurant's count is kept apart
  // for OpenBox.
  const LevelSegment segment = LevelSegment::Reached(chapter);
  totalLevels = LevelSelectorController::LastListedLevel(segment);
  totalKeys = segment.keys;
  StartRoutine(CollectKey());
}

void KeyBoxBtnController::Update() {
  if (Input::PointerWentDown()) instructionTime = Time::Now();
  // Only CallForOpening arms this, so the hand appears only over a box that the latest win has
  // filled. Disarming it below makes the hint come once; LiftLid hides the hand again.
  if (!canInstruction || ABtesting != "1" || Time::Now() - instructionTime < kIdleHintSeconds) return;
  canInstruction = false;
  hand->SetActive(true);
}

void KeyBoxBtnController::ShowCount(int keys) { keyCountText->SetText(fmt::format("{}/{}", keys, totalLevels)); }

Routine KeyBoxBtnController::CollectKey() {
  LevelDataController& levels = *LevelDataController::instance;
  const LevelPtr won = levels.lastestPassedLevel;
  const bool bringsKey = won && won->chapter == chapter && won->IsJustGrantKey();
  // The segment already counts the key just won, so the label starts one lower and FlyKeyFrom
  // raises it: with 6 keys of 10 it reads 5/10, then 6/10.
  ShowCount(bringsKey ? totalKeys - 1 : totalKeys);
  co_await Wait(kCollectDelay);

  if (bringsKey) {
    co_await FlyKeyFrom(won->id);
    if (totalKeys == totalLevels) {
      CallForOpening();
    } else {
      levelSelector->FocusCurrentLevel();
    }
  }
  // Outside the branch above, so that a box that was already full when the list opened looks ready
  // too.
  if (totalKeys == totalLevels) boxSkeleton->Play("ready");
  isCollectingKey = false;
  // The win is used up, whether or not it brought a key: a box made later flies no second key for
  // it, and ResumePopupChain no longer runs the chain that follows a win.
  levels.lastestPassedLevel = nullptr;
  levels.collectedGold = 0;
}

Routine KeyBoxBtnController::FlyKeyFrom(int levelId) {
  levelSelector->isKeysAnim = true;
  levelSelector->FocusBoxKey();
  if (const auto button = levelSelector->GetLevelBtn(chapter, levelId)) {
    // In the row's space, so that it keeps its course while the list scrolls.
    const auto prop = keyPropPrefab.Instantiate<Animator>(*node.Parent());
    // The prop is put at its destination first, only to read that spot in its parent's space, and
    // then moved back to the level's own key, where the flight begins.
    prop->node.SetWorldPosition(keySkeleton->node.WorldPosition());
    const Vec2 goal = prop->node.position;
    prop->node.SetWorldPosition(button->key->WorldPosition());
    prop->Play("FX_key");
    co_await Tween::Move(prop->node, goal, kKeyFlightSeconds).Eased(Ease::InCubic);
    prop->node.Destroy();
  }
  // Reached without a flight too, if the list has no button for the level: the count must still
  // rise and isKeysAnim must still be cleared.
  AudioController::instance->PlaySfx(keyReceivedAudio);
  keySkeleton->Play("FX_key_2");
  KeyCountPanel->Play("KeyText");
  ShowCount(totalKeys);
  levelSelector->isKeysAnim = false;
}

// The first full box is opened under guidance. It stands for the map's chest, and the guide opens that chest: with
// no full chest to open, the guide closes as it would point and leaves the list to the player.
void KeyBoxBtnController::CallForOpening() {
  const Ref<MainMenuController> menu = FindComponent<MainMenuController>();
  menu->tabIndex = MenuTab::kPopup;
  if (IsTutorialDone(TutorialId::MysteryKeyBox())) {
    canInstruction = true;
    return;
  }
  const Ref<KeyBoxBtnController> self(*this);
  MenuTutorial::Open(*menu->cameraCanvas,
                     {{.overlay = Template("MysteryBoxTutorialPanel"),
                       .target = [self] { return self && FullChest() ? Ref(self->node) : Ref<Node>(); },
                       .action =
                           [self, menu] {
                             Analytics::Get().LogEvent("tut_mystery_key_box", {});
                             // Must come before the tap, since OpenBox puts up this same block
                             // until the reward is handed over; in the other order it would be
                             // taken down at once.
                             if (menu) menu->goBlockEvent->SetActive(false);
                             if (self) self->OnClickBoxTut();
                           }}},
                     {.record = [] { CheckAndRecord(TutorialId::MysteryKeyBox()); }});
}

void KeyBoxBtnController::OnClickBox() {
  if (isCollectingKey) return;
  if (totalKeys < totalLevels) {
    Node& canvas = *FindComponent<MainMenuController>()->cameraCanvas;
    keyPanelPrefab.Inspect<KeyPanelController>().Spawn(*levelSelector, canvas, totalKeys, totalLevels);
  } else if (LiftLid()) {
    // Box and chest stand for the same keys. Only the chest remembers having paid, and only it opens the way on.
    const auto chest = FullChest();
    // A full chest of another restaurant is left alone, and the box pays out itself.
    if (chest && chest->chapter == chapter) return chest->BTN_OnClick_Box();
    OpenBox();
  }
}

void KeyBoxBtnController::OnClickBoxTut() {
  isCollectingKey = false;
  OnClickBox();
}

bool KeyBoxBtnController::LiftLid() {
  // The old value decides: the first call finds false and goes on, a later one finds true and is
  // refused. A tap and CanUnboxClaimRestaurantReward share this flag, so whichever comes first
  // shuts out the other.
  if (std::exchange(hasClickOpenBox, true)) return false;
  canInstruction = false;
  hand->SetActive(false);
  boxSkeleton->Play("click_open");
  return true;
}

void KeyBoxBtnController::OpenBox() {
  DataController::instance->isUpgrade = true;
  // The wait is the list's, because closing the panel takes the box away, and must not take the reward with it.
  FindComponent<MainMenuController>()->goBlockEvent->SetActive(true);
  const ChestContents contents{.completesRestaurant = totalKeys == totalLevelRestaurant};
  levelSelector->After(kOpeningSeconds, [list = levelSelector, contents] { HandOverChest(*list, contents); });
  // The box goes after 1.3 seconds, so the open lid stays in sight for half a second beyond the
  // handover at 0.8.
  node.DestroyAfter(kOpeningSeconds + kLingerSeconds);
}

bool KeyBoxBtnController::CanUnboxClaimRestaurantReward() {
  // The count is tested first because LiftLid marks the box as opened: asked about a box still
  // short of keys, it would block the later real opening.
  if (totalKeys != totalLevels || !LiftLid()) return false;
  node.DestroyAfter(kUnboxSeconds);
  levelSelector->OnClickOpenLevelBox();
  return true;
}

void KeyBoxBtnController::OnClickBox_2() {
  if (const auto chest = FullChest()) chest->BTN_OnClick_Box();
}

}  // namespace pan
