#pragma once

#include "engine/scene/component.h"

namespace pan {

class GameController;

/// Once in a level: a word of encouragement for a player who has not touched the screen for a while. A frozen level
/// never brings it up, as it counts game time.
class ReadyCookingTutorial final : public Component {
 public:
  /// Shows the hint unless it has been shown or the level has ended.
  bool CanShowTut();
  void OnClickReadyTut();
  HANDLERS(OnClickReadyTut)

  /// Inactive until it is shown.
  Ref<Node> readyCookingTutorial;
  FIELDS(readyCookingTutorial)

  /// The game time of the last touch.
  double instructionTime = 0;
  bool isShow = false;
  Ref<GameController> gameController;

 private:
  void Start() override;
  void Update() override;
};

}  // namespace pan
