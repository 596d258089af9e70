/// A sign in the room that teaches something a level's rule may forbid, such as throwing food away.
#pragma once

#include "core/content/level_data.h"
#include "engine/scene/component.h"

namespace pan {

/// Hides its node in a level whose rule is `forbiddenBy`: a sign must never invite what would lose the level.
class RuleSign final : public Component {
 public:
  StageRule forbiddenBy = StageRule::None;
  FIELDS(forbiddenBy)

 private:
  void Start() override;
};

}  // namespace pan
