/*
 * Builds the rows of an event restaurant's level list and turns taps into a selected level or an
 * opened key box. A container fills its buttons through Init and places the box; buttons and box
 * find their list by chapter. A button is drawn at once but settles a moment later, and its
 * selection goes to LevelDataController's current level first, then to the list. The box takes its
 * counts once, in Start, and leaves the paying to the list's OnClickOpenLevelBox.
 */
#include "events/restaurants/event_level_btn_controller.h"

#include "core/audio/audio_controller.h"
#include "core/notices/tooltip_controller.h"
#include "core/player/event_data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "events/restaurants/event_level_selector_controller.h"
#include "events/restaurants/event_restaurant_week.h"
#include "events/restaurants/event_reward_intro_controller.h"
#include "menu/levels/level_segments.h"

namespace pan {
namespace {

constexpr double kSettleSeconds = 0.1;
constexpr double kOpeningSeconds = 0.8;
constexpr double kEffectSeconds = 1;

/// In the order of `cakeSprites`.
enum class Face { Won, Next, Locked };

EventDataController& Events() { return *EventDataController::instance; }

/// The level to be played next; beyond the last once every level has been played.
int FrontierOf(int chapter) {
  const int count = Events().GetTotalLevelsPerRestaurant(chapter);
  // A record beyond the restaurant's last level counts as that last level.
  const int highest = std::min(count, Events().GetHighestLevel(chapter));
  const int next = Events().GetNextLevel(chapter);
  if (highest < next) return next;
  // With 10 levels, highest 10 and next 10, the frontier is 11 and every button shows as won. With
  // highest 1 and next 1 it stays 1, so level 1 is still the one to play.
  return highest < 2 ? highest : count + 1;
}

/// The list of that restaurant in the scene; the last when there are several.
Ref<EventLevelSelectorController> ListOf(int chapter) {
  Ref<EventLevelSelectorController> found;
  for (const auto& list : FindComponents<EventLevelSelectorController>(Search::All)) {
    if (list->eventResId == chapter) found = list;
  }
  return found;
}

}  // namespace

REGISTER_COMPONENT(EventLevelBtnController, Component);
REGISTER_COMPONENT(EventLevelBtnContainer, Component);
REGISTER_COMPONENT(EventLevelBoxController, Component);

void EventLevelBtnController::Init(int _chapter, int _index) {
  // A refilled row may have hidden this button earlier, when it had no level for the slot.
  node.SetActive(true);
  chapter = _chapter;
  index = _index;
  node.name = fmt::format("Level{}", index);
  levelIndex->SetText(std::to_string(index));
  levelSelector = ListOf(chapter);
  focusFrame->SetActive(false);

  const int frontier = FrontierOf(chapter);
  // With the frontier at 5, level 4 is won, 5 is next and 6 is locked.
  const Face face = index < frontier ? Face::Won : index == frontier ? Face::Next : Face::Locked;
  cakeBackground->picture = cakeSprites.at(static_cast<int>(face));
  const bool exists = static_cast<bool>(LevelDataController::GetEventLevelData(chapter, index));
  isLocked = face == Face::Locked;
  canInteract = !isLocked && exists;
  // This asks for level data alone, not for an unlocked level: a locked button must still take the
  // tap that explains the lock.
  node.Require<Button>().SetInteractable(exists);
  key->SetActive(false);
  After(kSettleSeconds, [this] { Settle(); });
}

void EventLevelBtnController::Settle() {
  key->SetActive(Events().GetLevelState(chapter, index) > 0);
  // The first selection stands: once the list has a current button, those that settle later leave
  // it alone.
  if (!levelSelector || levelSelector->currentLevelBtn || !node.IsActive()) return;
  if (index == levelSelector->GetFocusLevelIndex()) OnSelectLevel();
}

void EventLevelBtnController::OnSelectLevel() {
  // Pulses never replace one another.
  const Ref<Node> self(node);
  // The pulse comes before the checks below, so a tap that selects nothing is still answered. The
  // callback tests its reference because the row may be destroyed before the button has grown.
  Tween::Scale(node, 1.25f, 0.1f).Eased(Ease::InQuint).Then([self] {
    if (self) Tween::Scale(*self, 1, 0.25f).Eased(Ease::OutQuint);
  });
  // Once a level is loading, its kitchen reads the current level: a list that settles meanwhile selects nothing.
  if (!canInteract || !levelSelector || levelSelector->isLockUI || SceneController::instance->IsLoading()) return;
  LevelDataController::instance->currentLevel = LevelDataController::GetEventLevelData(chapter, index);
  levelSelector->OnSelectLevel(*this);
  // The frame goes on after the list has been told, so an OnLostFocus that reached this same
  // button during that call could not leave it unframed.
  focusFrame->SetActive(true);
}

void EventLevelBtnController::OnClickFace() {
  if (!isLocked) return OnSelectLevel();
  AudioController::instance->PlaySfx(Sound("ui/deny"));
  // Locked level 7 names level 6 as the one to finish.
  node.Require<TooltipController>().InitWithMessage(Tr("select_level_locked", index - 1));
}

void EventLevelBtnController::OnLostFocus() { focusFrame->SetActive(false); }

Ref<EventLevelBtnContainer> EventLevelBtnContainer::Spawn(int chapter, const std::vector<int>& levelsIndex,
                                                          Node& parent, bool isLastContainer) {
  const auto row = Template(node).Instantiate<EventLevelBtnContainer>(parent);
  row->Init(chapter, levelsIndex, isLastContainer);
  return row;
}

void EventLevelBtnContainer::Init(int chapter, const std::vector<int>& levelsIndex, bool isLastContainer) {
  for (size_t i = 0; i < levelBtns.size(); ++i) {
    if (i < levelsIndex.size()) {
      levelBtns[i]->Init(chapter, levelsIndex[i]);
    } else {
      levelBtns[i]->node.SetActive(false);
    }
  }
  // A box counts its keys only in Start, so a refilled row gets a new box instead of keeping one
  // with old counts.
  if (keyBox) keyBox->node.Destroy();
  keyBox = nullptr;
  if (!isLastContainer) return;
  // The row needs a free slot: with two levels the box stands at index 2, where the loop above has
  // hidden the button. In a full row, at() would throw.
  keyBox = keyBoxPrefab.Inspect<EventLevelBoxController>().Spawn(levelBtns.at(levelsIndex.size())->node.position, node);
}

Ref<EventLevelBtnController> EventLevelBtnContainer::GetLevelBtn(int chapter, int id) const {
  for (const auto& button : levelBtns) {
    // A hidden button keeps the chapter and index of its former level, so without the active test
    // it could be found for a level it no longer shows.
    if (button->node.IsActiveSelf() && button->chapter == chapter && button->index == id) return button;
  }
  return nullptr;
}

Ref<EventLevelBoxController> EventLevelBoxController::Spawn(Vec2 localSpawnPos, Node& parent) {
  const auto box = Template(node).Instantiate<EventLevelBoxController>(parent);
  box->node.SetPosition(localSpawnPos);
  return box;
}

void EventLevelBoxController::Start() {
  // The list's Init sets currentChapter before it makes the rows, and the box depends on that
  // order.
  chapter = Events().currentChapter;
  levelSelector = ListOf(chapter);
  const LevelSegment segment = EventLevelSelectorController::Reached(chapter);
  // Once the reached box is paid, the one on show belongs to the next stretch. With end 5, nextEnd
  // 10 and 5 keys, an unpaid box reads 5/5 and is ready; a paid one gives way to 5/10.
  totalLevels = EventLevelSelectorController::IsReachedBoxPaid(chapter) ? segment.nextEnd : segment.end;
  totalKeys = segment.keys;
  keyCountText->SetText(fmt::format("{}/{}", totalKeys, totalLevels));
  if (totalKeys >= totalLevels) boxSkeleton->Play("ready");
  // The menu is not to replay the last level's fly-ins over the list.
  LevelDataController::instance->lastestPassedLevel = nullptr;
  LevelDataController::instance->collectedGold = 0;
}

void EventLevelBoxController::OnClickBox() {
  if (totalKeys < totalLevels) {
    const std::optional<EventBoxPreview> preview = EventBoxPreviewFor(Events().GetHighestLevel(chapter));
    const Ref<Node> overlay = FindNode("CanvasOverlay");
    if (!preview || !overlay) return;
    introPrefab.Inspect<EventRewardIntroController>().Spawn(0, preview->rubyAmount, preview->unlimitedEnergyMinutes,
                                                            preview->itemAmount, *overlay);
    return;
  }
  // The first tap sets the flag, so further taps during the opening cannot pay the box twice.
  if (std::exchange(hasClickOpenBox, true) || !levelSelector) return;
  boxSkeleton->Play("click_open", {.loop = false});
  AudioController::instance->PlaySfx(openSound);
  if (openBoxEffect) {
    // The effect hangs on the box's parent, because it lasts 1 second and the box is destroyed
    // after 0.8.
    const auto effect = openBoxEffect.Instantiate<Node>(*node.Parent());
    effect->SetPosition(node.position);
    effect->DestroyAfter(kEffectSeconds);
  }
  // The list waits, so that closing it meanwhile takes the box away but not its reward.
  levelSelector->After(kOpeningSeconds, [list = levelSelector] {
    if (list) list->OnClickOpenLevelBox();
  });
  node.DestroyAfter(kOpeningSeconds);
}

}  // namespace pan
