/*
 * Fills the opening popup from the stage that GameController built when the scene woke, then runs
 * it as one timed sequence. The sequence stops the game clock and locks the back key, closes the
 * panel, sets the clock going, shows the banner, and finally announces the start to the rest of
 * the game. It shares the clock and the back key with GameController, whose tutorial state decides
 * whether the banner appears and who unlocks the key.
 */
#include "play/level/goals_target.h"

#include "core/audio/audio_controller.h"
#include "core/messages/message_manager.h"
#include "core/panels/ui_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "play/level/game_controller.h"
#include "play/level/stage_icons.h"

namespace pan {

REGISTER_COMPONENT(GoalsTarget, Component);

namespace {

constexpr double kSettleSeconds = 0.1;
// Includes the closing animation: the panel stands for 2.3 seconds and takes 0.2 to disappear.
constexpr double kHoldSeconds = 2.5;
constexpr double kClosingSeconds = 0.2;
constexpr double kBannerSeconds = 1.5;
/// Takes the goal's icon to the middle when there is no rule beside it.
constexpr float kShiftWithoutRule = 0.65_wu;

Text GoalText(const Stage& stage) {
  switch (stage.goal) {
    case StageGoal::Gold: return Tr("object_target_gold", stage.objective);
    case StageGoal::Hearts: return Tr("object_target_heart", stage.objective);
    case StageGoal::Dishes: return Tr("object_target_dish", stage.objective);
    default: return {};
  }
}

Text RuleText(StageRule rule) {
  switch (rule) {
    case StageRule::NoBurn: return Tr("tut_burned_condidtion");
    case StageRule::NoThrow: return Tr("tut_throw_condidtion");
    case StageRule::NoLostCustomer: return Tr("tut_cus_leave_condition");
    default: return {};
  }
}

}  // namespace

void GoalsTarget::Start() {
  ShowStage();
  AudioController::instance->PlaySfx(openAudio);
  StartRoutine(CanBackBasePanel());
}

void GoalsTarget::ShowStage() {
  const Stage& stage = GameController::instance->stage;
  objectiveIcon->picture = IconOf(stage.goal);
  objectiveText->SetText(GoalText(stage));
  conditionIcon->picture = IconOf(stage.rule);
  conditionText->SetText(RuleText(stage.rule));
  // Without a rule its icon and text would stand empty, so they are hidden and the goal's icon
  // moves over.
  if (stage.rule != StageRule::None) return;
  conditionIcon->node.SetActive(false);
  conditionText->node.SetActive(false);
  objectiveIcon->node.SetPosition(objectiveIcon->node.position + Vec2{kShiftWithoutRule, 0});
}

Routine GoalsTarget::CanBackBasePanel() {
  // The only wait in game time. Once the scale is 0 such a wait would never end, so the later ones
  // use real time.
  co_await Wait(kSettleSeconds);
  Time::SetScale(0);
  UIController::instance->CanBack = false;
  co_await WaitReal(kHoldSeconds - kClosingSeconds);

  anim->Play("Disappear");
  co_await WaitReal(kClosingSeconds);

  anim->node.SetActive(false);
  Time::SetScale(1);
  // A tutorial that still holds the level gets no banner, as play does not begin yet.
  if (!GameController::instance->IsHeldByTutorial()) {
    banner->SetActive(true);
    AudioController::instance->PlaySfx(startAudio);
  }
  co_await WaitReal(kBannerSeconds);

  // Asked again, because the tutorial may have handed over during the banner. If it has not, the
  // key stays locked until ManualStartGameLoop.
  if (!GameController::instance->IsHeldByTutorial()) UIController::instance->CanBack = true;
  const Stage& stage = GameController::instance->stage;
  MessageManager::Send(
      msg::OnGameStart{.objective = stage.goal, .limit = stage.limitType, .rule = stage.rule, .level = stage.id});
  node.Destroy();
}

}  // namespace pan
