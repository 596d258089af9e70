/*
 * Draws the level buttons, decides which can be chosen, and lays them out in rows. A row gives
 * each button its level, hides the spare ones and, if it is the last, places the key box after
 * them. Each button shows its progress at once but settles a moment later, when its key appears
 * and the level in focus selects itself. Settling and taps both lead to OnSelectLevel, which loads
 * the level and reports to the list.
 */
#include "menu/levels/level_btn_controller.h"

#include "core/audio/audio_controller.h"
#include "core/notices/tooltip_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "menu/levels/key_box_btn_controller.h"
#include "menu/levels/level_selector_controller.h"

namespace pan {
namespace {

constexpr double kSettleSeconds = 0.1;

/// In the order of `cakeSprites`.
enum class Face { Played, Next, Locked };

/// The level marked as the next; beyond the last once every level has been played.
int FrontierOf(int chapter) {
  DataController& data = *DataController::instance;
  const int count = data.GetTotalLevelsPerRestaurant(chapter);
  // Capped, so that a stored level beyond the restaurant's last counts as the last.
  const int highest = std::min(count, data.GetHighestLevel(chapter));
  const int next = data.GetNextLevel(chapter);
  // With highest 5 and next 6 the frontier is 6: levels 1 to 5 show as played, 6 as next, and 7
  // onwards as locked.
  if (highest < next) return next;
  // Nothing lies ahead. In a restaurant of 40 levels with highest and next both 40 this gives 41,
  // so every button shows as played; with both at 1, level 1 itself is still the next.
  return highest >= 2 ? count + 1 : highest;
}

}  // namespace

REGISTER_COMPONENT(LevelBtnController, Component);
REGISTER_COMPONENT(LevelBtnContainer, Component);

void LevelBtnController::Init(int _chapter, int _index, bool isOpenOutside) {
  node.SetActive(true);
  chapter = _chapter;
  index = _index;
  node.name = fmt::format("Level{}", index);
  levelIndex->SetText(std::to_string(index));
  levelSelector = FindComponent<LevelSelectorController>();
  ShowProgress();
  After(kSettleSeconds, [this, isOpenOutside] { Settle(isOpenOutside); });
}

void LevelBtnController::ShowProgress() {
  const int frontier = FrontierOf(chapter);
  const Face face = index < frontier ? Face::Played : index == frontier ? Face::Next : Face::Locked;
  cakeBackground->picture = cakeSprites.at(static_cast<int>(face));
  bgStar->node.SetActive(face != Face::Played);
  bgStar->picture = starBackgrounds.at(face == Face::Next ? 1 : 0);
  const bool exists = static_cast<bool>(LevelDataController::instance->GetLevelData(chapter, index));
  isLocked = face == Face::Locked;
  canInteract = !isLocked && exists;
  // A locked level that has data still takes taps, so that OnClickCake can explain the lock; only
  // a level without data is dead to them.
  node.Require<Button>().SetInteractable(exists);

  DataController& data = *DataController::instance;
  const int done = data.GetLevelState(chapter, index);
  const bool isExtraJob = done == kStagesPerLevel && data.ExtraJobData.IsExtraJob(chapter, index);
  extraJobslevel->SetActive(isExtraJob);
  // Each entry stands for a whole count, so one at most is lit: 2 stages done light stars[1]
  // alone, and 0 light none. An extra job's mark replaces them.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(!isExtraJob && done == i + 1);
}

void LevelBtnController::Settle(bool isOpenOutside) {
  // canInteract comes first because it is false for a level without data, and the right-hand side
  // reads that data.
  key->SetActive(canInteract && !LevelDataController::instance->GetLevelData(chapter, index)->IsKeyGranted());
  // A level that was chosen in the meantime stands.
  if (isOpenOutside || levelSelector->currentLevelBtn || !node.IsActive()) return;
  if (index == levelSelector->GetFocusLevelIndex()) OnSelectLevel();
}

// Settling, a tap and the key panel's way to a missing key all arrive here, so the guards stand
// here and not in the callers.
void LevelBtnController::OnSelectLevel() {
  // Once a level is loading, its kitchen reads the current level: a list that settles meanwhile selects nothing.
  if (!canInteract || levelSelector->isLockUI || SceneController::instance->IsLoading()) return;
  keySkeletonAnimation->Play("shake");
  LevelDataController::instance->LoadLevel(chapter, index);
  focusFrame->SetActive(true);
  levelSelector->OnSelectLevel(*this);
}

void LevelBtnController::OnClickCake() {
  if (!isLocked) return OnSelectLevel();
  AudioController::instance->PlaySfx(Sound("ui/deny"));
  // The message names the level just before: a tap on locked level 7 speaks of level 6, even if
  // the player has not got that far.
  node.Require<TooltipController>().InitWithMessage(Tr("select_level_locked", index - 1));
}

void LevelBtnController::OnLostFocus() {
  keySkeletonAnimation->Play("idle");
  focusFrame->SetActive(false);
}

Ref<LevelBtnContainer> LevelBtnContainer::Spawn(int chapter, const std::vector<int>& levelsIndex, Node& parent,
                                                bool isLastContainer, bool isOpenOutside,
                                                bool isOpenKeyWithBoxOutside) {
  const auto row = Template(node).Instantiate<LevelBtnContainer>(parent);
  row->Init(chapter, levelsIndex, isLastContainer, isOpenOutside, isOpenKeyWithBoxOutside);
  return row;
}

void LevelBtnContainer::Init(int chapter, const std::vector<int>& levelsIndex, bool isLastContainer, bool isOpenOutside,
                             bool isOpenKeyWithBoxOutside) {
  for (size_t i = 0; i < levelBtns.size(); ++i) {
    if (i < levelsIndex.size()) {
      levelBtns[i]->Init(chapter, levelsIndex[i], isOpenOutside);
    } else {
      levelBtns[i]->node.SetActive(false);
    }
  }
  // A row that is set up again drops its old box first, even if it is no longer the last row.
  if (keyBox) keyBox->node.Destroy();
  if (!isLastContainer || isOpenKeyWithBoxOutside) return;
  // The box takes the place of the first spare button: after 3 levels that is levelBtns[3], hidden
  // by the loop above. The last row must therefore hold fewer levels than it has buttons, or at()
  // fails.
  keyBox = keyBoxPrefab.Inspect<KeyBoxBtnController>().Spawn(levelBtns.at(levelsIndex.size())->node.position, node);
}

Ref<LevelBtnController> LevelBtnContainer::GetLevelBtn(int chapter, int id) const {
  for (const auto& button : levelBtns) {
    // Both numbers must match, as level numbers start again in each restaurant.
    if (button->chapter == chapter && button->index == id) return button;
  }
  return nullptr;
}

}  // namespace pan
