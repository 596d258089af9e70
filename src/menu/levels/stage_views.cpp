/*
 * Fills in the pieces of a level's description: the stars and prizes on a stage's marker, and the
 * icons and texts for its goal, limit and rule.
 */
#include "menu/levels/stage_views.h"

#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "play/level/stage_icons.h"

namespace pan {

REGISTER_COMPONENT(SubLevelBtnController, Component);

void SubLevelBtnController::Init(bool isCurrentLevel, bool isActive, bool isKey, bool isGem) {
  // Init may run again on the same marker, so a fade left from the last call has to end before the
  // star is set up anew.
  StopBlinking();
  for (const auto& star : stars) {
    star->SetActive(isActive);
    if (isCurrentLevel) Tween::Fade(*star, 0, 1).PingPong();
  }
  key->SetActive(isKey);
  gem->SetActive(isGem);
}

void SubLevelBtnController::StopBlinking() {
  for (const auto& star : stars) {
    if (!star) continue;
    Tween::Kill(*star);
    star->alpha = 1;
  }
}

void StageTerms::Show(const LevelData& level) const {
  objectiveIcon.picture = IconOf(level.ObjectiveType());
  objectiveText.SetText(std::to_string(level.Objective()));
  limitIcon.picture = IconOf(level.LimitType());
  // A limit of 60 with the suffix "s" reads "60s", while a limit of 20 customers reads just "20".
  limitText.SetText(
      fmt::format("{}{}", level.Limit(), level.LimitType() == StageLimit::Customers ? "" : secondsSuffix));
  conditionIcon.picture = IconOf(level.ConditionType());
  conditionIcon.node.Parent()->SetActive(level.ConditionType() != StageRule::None);
}

}  // namespace pan
