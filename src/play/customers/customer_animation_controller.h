#pragma once

#include <string_view>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace pan {

class Animator;

/// A customer's puppet and voice, which show the mood.
class CustomerAnimationController final : public Component {
 public:
  /// Every clip loops until the next is played.
  void PlayAnimation(std::string_view anim);
  /// Follows the patience that is left, from 0 to 1, but lets each clip finish a round first.
  void UpdateWaitingAnimation(float percentTimeRemain);
  /// Mirrors the puppet, which otherwise walks to the right.
  void SetSkeletonState(bool isFlip);
  /// Whether the customer scowls while walking.
  void SetCross(bool isCross);

  void PlayAppearAudioClip() const;
  void PlayHappyAudioClip() const;

  Ref<Animator> puppet;
  Sound appearSfx;
  Sound happySfx;
  Sound angrySfx;
  Sound sadSfx;
  FIELDS(puppet, appearSfx, happySfx, angrySfx, sadSfx)

 private:
  void Awake() override;
  void OnAnimationComplete(std::string_view anim);
  void ChangeMood(std::string_view anim, Sound voice);

  bool isCompleted = false;
};

}  // namespace pan
