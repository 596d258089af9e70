// The strip that describes the selected level, and the way from Play into the kitchen.
#include "core/messages/message_manager.h"
#include "core/player/data_controller.h"
#include "core/player/event_data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/scenes.h"
#include "events/restaurants/event_level_btn_controller.h"
#include "events/restaurants/event_level_selector_controller.h"
#include "events/restaurants/event_restaurant_week.h"
#include "menu/boosters/item_btn_controller.h"
#include "menu/levels/level_selector_controller.h"
#include "menu/levels/stage_views.h"
#include "progression/energy/energy_controller.h"
#include "services/analytics/api_controller.h"

namespace pan {
namespace {

// The pulse of the button takes three steps of 0.1 s, so it has ended well before this delay has.
constexpr double kStartDelay = 1;
constexpr double kParticleSeconds = 1;
constexpr float kPulseStep = 0.1f;

/// Equipped boosters go with the player.
void UseBoosters() {
  // The loop runs over a copy, so it stays valid even if using an item changes the list of
  // equipped ones.
  for (const int booster : std::vector(LevelDataController::instance->items)) {
    DataController::instance->UseItem(booster, 1);
  }
}

/// Once only grows, over every restaurant.
void RecordFurthestLevel(const LevelData& level) {
  const int code = CurrentLevelCode(level.chapter, level.id);
  // Level 51-3 gives 3 + 5100 - 100 = 5003. A stored code of 5003 or more, such as 5101 from 52-1,
  // returns here, so going back to an earlier level changes neither the stored value nor the
  // analytics property.
  if (prefs::kCurrentLevel.Get() >= code) return;
  prefs::kCurrentLevel.Set(code);
  APIController::instance->SetProperty("current_level", fmt::format("{}_{}", level.chapter, level.id));
}

}  // namespace

void EventLevelSelectorController::OnSelectLevel(EventLevelBtnController& levelBtn) {
  const LevelData& level = *LevelDataController::instance->currentLevel;
  const int done = EventDataController::instance->GetLevelState(level.chapter, level.id);
  for (int stage = 0; stage < kStagesPerLevel; ++stage) {
    // A state of 1 shows stage 0 as done and stage 1 as the current one; from 2 on no stage is
    // current. `key` counts from one, so a key of 2 marks the stage at index 1.
    subLevelBtns.at(stage)->Init(stage == done && done < 2,
                                 stage<done, stage + 1 == level.key, ClampedAt(level.gemreward, stage)> 0);
  }
  levelTitle->SetText(Tr("event_res_level", level.id));
  StageTerms{*objectiveIcon, *objectiveText, *limitIcon, *limitText, *conditionIcon, "s"}.Show(level);
  detailStrip->SetActive(true);

  // The first selection and a second tap on the same button skip this. It has to run before
  // `currentLevelBtn` is replaced, since the old button is reached through it.
  if (currentLevelBtn && currentLevelBtn != &levelBtn) {
    for (const auto& slot : FindComponents<ItemBtnController>()) slot->OnSelectLevelChange();
    currentLevelBtn->OnLostFocus();
  }
  currentLevelBtn = levelBtn;

  const bool isPlayable = done <= 0;
  playBtn->SetActive(isPlayable);
  playedNote->SetActive(!isPlayable);
  if (isPlayable) Pulse(*playBtn);
  if (!isScrollDirty) FocusLevel(levelBtn.index);
  MessageManager::Send(msg::OnOpenLevelSelect{level.Id()});
}

// Grows to 1.12, dips to 0.96 and settles at 1. The later steps test the reference again, because
// the button may be gone by the time the step before has ended.
void EventLevelSelectorController::Pulse(Node& button) const {
  const Ref<Node> target(button);
  Tween::Scale(button, 1.12f, kPulseStep).Eased(Ease::OutQuint).Then([target] {
    if (!target) return;
    Tween::Scale(*target, 0.96f, kPulseStep).Eased(Ease::InOutQuint).Then([target] {
      if (target) Tween::Scale(*target, 1, kPulseStep).Eased(Ease::InQuint);
    });
  });
}

void EventLevelSelectorController::OnClickPlay() {
  if (isScrollDirty || isLockUI || levelStart.IsRunning() || SceneController::instance->IsLoading()) return;
  // The level chosen in this list: the restaurants' list, open under it, may have made one of its own current since.
  LevelDataController& levels = *LevelDataController::instance;
  if (currentLevelBtn)
    levels.currentLevel = LevelDataController::GetEventLevelData(currentLevelBtn->chapter, currentLevelBtn->index);
  const LevelPtr level = levels.currentLevel;
  // Must stay ahead of the lock: a return after `isLockUI` is set, with no routine started to
  // clear it, would leave Play dead.
  if (!level || !level->IsEvent()) return;
  isLockUI = true;
  Pulse(*playBtn);
  if (tapParticle) {
    const auto burst = tapParticle.Instantiate<Node>(*playBtn->Parent());
    burst->SetPosition(playBtn->position);
    burst->DestroyAfter(kParticleSeconds, Clock::Real);
  }
  // Recorded at the tap, so a start that the energy payment then refuses counts as well.
  RecordFurthestLevel(*level);
  levelStart = StartRoutine(StartLevel(level));
}

// Takes the level by value, so the coroutine keeps its own pointer across the wait, whatever
// becomes current meanwhile.
Routine EventLevelSelectorController::StartLevel(LevelPtr level) {
  co_await Wait(kStartDelay);
  LevelDataController& levels = *LevelDataController::instance;
  levels.lastestPassedLevel = nullptr;
  levels.collectedGold = 0;
  // The kitchen reads the level and the restaurant being played, which another list may have changed meanwhile.
  levels.currentLevel = level;
  const int chapter = level->chapter;
  EventDataController::instance->currentChapter = chapter;
  const std::string scene = EventDataController::instance->GetGamePlayScene(chapter);
  // Released before the payment, so that Play answers again after a refusal has opened the energy
  // panel.
  isLockUI = false;
  if (!PayLevelEnergy()) {
    FindComponent<EnergyController>()->OpenBuyEnergyPanel();
    co_return;
  }
  // Boosters are spent after the energy is paid, so a refused start leaves them with the player.
  UseBoosters();
  SceneController::instance->LoadScene(scene, true);
}

}  // namespace pan
