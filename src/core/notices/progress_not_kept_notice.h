/// Tells the player, while the data folder refuses writes, that their progress is not being kept. The whole message
/// shows for a few seconds when the refusal begins and again at each change of scene while it lasts; between times a
/// small sign stays, at the spot that the scene marks for it (a node named `spotName`) or else at its own place. Both
/// go as soon as a write lands again. It takes no taps, so play goes on under it.
#pragma once

#include "engine/scene/component.h"
#include "engine/time/scheduler.h"

namespace pan {

class ProgressNotKeptNotice final : public Component {
 public:
  /// How long the whole message stays each time that it shows.
  static constexpr double kMessageSeconds = 5;

 private:
  void Start() override;
  void LateUpdate() override;

  void Show(bool refusing);
  void ShowMessage();

  Ref<Node> message;
  Ref<Node> sign;
  std::string spotName;
  FIELDS(message, sign, spotName)

  /// The sign's own place beside its anchor, for scenes that mark no spot.
  Vec2 ownPlace;
  Ref<Node> spot;
  Task hiding;
  /// Whether a panel covers the scene, looked at now and then: it walks every scene.
  bool underPanel = false;
  double nextLook = 0;
  static constexpr double kLookPause = 0.25;
};

}  // namespace pan
