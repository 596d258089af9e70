#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace pan {

class Animator;
class Image;
class Label;

/// The popup with which every level opens. It holds the game still while its goal and rule are read, announces the
/// start, and removes itself.
class GoalsTarget final : public Component {
 public:
  Ref<Image> objectiveIcon;
  Ref<Label> objectiveText;
  Ref<Image> conditionIcon;
  Ref<Label> conditionText;
  /// The panel, which keeps taps from the level for as long as the game is held.
  Ref<Animator> anim;
  /// Takes its place when the game begins to move.
  Ref<Node> banner;
  Sound openAudio;
  Sound startAudio;
  FIELDS(objectiveIcon, objectiveText, conditionIcon, conditionText, anim, banner, openAudio, startAudio)

 private:
  void Start() override;
  /// Last, so that stations whose set-up takes as long as the wait before the hold are done before it.
  int StartOrder() const override { return 1000; }
  void ShowStage();
  Routine CanBackBasePanel();
};

}  // namespace pan
