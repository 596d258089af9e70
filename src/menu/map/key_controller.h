#pragma once

#include <functional>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class Animator;
class BoxKeyOnZoneController;

/// The key over a level button. Once won, it flies into the chest on show; without one it stays where it is.
class KeyController final : public Component {
 public:
  /// Spins, flies, calls back and hides.
  void OnCollectKey(float duration, std::function<void()> onComplete = {});
  /// The flight alone, as a hop.
  Routine KeyMoveToBox(float duration);
  /// The flight as a high arc that follows the chest.
  Routine KeyMoveToBoxRoutine(float duration);

 private:
  Ref<BoxKeyOnZoneController> Chest() const;
  Routine Collect(float duration, std::function<void()> onComplete);
  void Land(BoxKeyOnZoneController& chest);

  /// Keeps it bobbing until then.
  Ref<Animator> animator;
  Ref<Animator> keyAnim;
  Ref<Node> trailEffect;
  Template collectKeyEffect;
  Sound landAudio{"reward/key"};
  FIELDS(animator, keyAnim, trailEffect, collectKeyEffect, landAudio)
};

}  // namespace pan
