/*
 * Passes a station's requests on to the `Animator` of the same node, which is looked up for each
 * call. The two classes differ in how they pause: the base stops the clip through its speed, the
 * derived one switches the animator off.
 */
#include "stations/looks/machine_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "stations/looks/level_image.h"

namespace pan {

REGISTER_COMPONENT(MachineAnimationController, Component);
REGISTER_COMPONENT(MecanimAnimationController, MachineAnimationController);

// Remembered before any pause, because `Pause` overwrites the speed with 0 and `Resume` needs a
// value to return to.
void MachineAnimationController::Awake() { originTimeScale = Puppet().speed; }

void MachineAnimationController::SetMachineSkin(int skin) { ShowLevel(node, skin); }

void MachineAnimationController::PlayAnimation(std::string_view anim, bool isLoop, float timeScale) {
  Puppet().Play(anim, {.loop = isLoop, .speed = timeScale});
}

void MachineAnimationController::Pause() { Puppet().speed = 0; }

void MachineAnimationController::Resume() { Puppet().speed = originTimeScale; }

bool MachineAnimationController::HasAnimation(std::string_view anim) const { return Puppet().HasClip(anim); }

std::string_view MachineAnimationController::CurrentAnim() const { return Puppet().Current(); }

Animator& MachineAnimationController::Puppet() const { return node.Require<Animator>(); }

void MecanimAnimationController::PlayAnimation(std::string_view anim, bool /*isLoop*/, float timeScale) {
  Puppet().Play(anim, {.speed = timeScale});
}

// The speed is not touched, so `Resume` has none to restore.
void MecanimAnimationController::Pause() { Puppet().SetEnabled(false); }

void MecanimAnimationController::Resume() { Puppet().SetEnabled(true); }

}  // namespace pan
