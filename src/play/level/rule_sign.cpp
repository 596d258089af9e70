#include "play/level/rule_sign.h"

#include "engine/scene/registry.h"
#include "play/level/game_controller.h"

namespace pan {

REGISTER_COMPONENT(RuleSign, Component);

// Started, not woken: by then the kitchen's own game controller has read the stage.
void RuleSign::Start() {
  const Ref<GameController> game = GameController::instance;
  if (game && forbiddenBy != StageRule::None && game->stage.rule == forbiddenBy) node.SetActive(false);
}

}  // namespace pan
