#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace pan {

class Animator;

/// Drives the `Animator` of its node for a station: the station's body, or what is cooking in it.
class MachineAnimationController : public Component {
 public:
  /// Skins are numbered from 1, usually by upgrade level.
  void SetMachineSkin(int skin);
  virtual void PlayAnimation(std::string_view anim, bool isLoop, float timeScale = 1);
  virtual void Pause();
  virtual void Resume();

  bool HasAnimation(std::string_view anim) const;
  std::string_view CurrentAnim() const;

 protected:
  Animator& Puppet() const;

 private:
  void Awake() override;

  float originTimeScale = 1;
};

/// For a station whose clips themselves say whether they loop.
class MecanimAnimationController final : public MachineAnimationController {
 public:
  void PlayAnimation(std::string_view anim, bool isLoop, float timeScale = 1) override;
  void Pause() override;
  void Resume() override;
};

}  // namespace pan
