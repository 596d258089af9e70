/*
 * Steps an airplane through a repeating round of clips while its end of the map is scrolled into
 * view. Scrolling sets the visibility and restarts the clock; Update moves on to the next clip
 * when the current one's time is up.
 */
#include "menu/decor/air_plane_animation_controller.h"

#include "core/find_in.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/ui/scroll_view.h"

namespace pan {
namespace {

struct Leg {
  std::string_view clip;
  double seconds;
  std::string_view next;
};

// From idle, "on" starts after 5 seconds, "off" 12 seconds later, and "idle" again after 7 more.
// Each next must name a clip in this table, or the round stops there.
constexpr std::array kRound{
    Leg{.clip = "idle", .seconds = 5, .next = "on"},
    Leg{.clip = "on", .seconds = 12, .next = "off"},
    Leg{.clip = "off", .seconds = 7, .next = "idle"},
};
constexpr float kInViewFrom = 0.6;

}  // namespace

REGISTER_COMPONENT(AirPlaneAnimationController, Component);

void AirPlaneAnimationController::Awake() {
  if (const auto map = node.GetInParents<ScrollView>()) {
    map->onValueChanged.Connect(*this, [this](Vec2 value) { OnScrollValueChange(value); });
  }
}

void AirPlaneAnimationController::Update() {
  const Leg* leg = FindIn(kRound, &Leg::clip, currentAnim);
  if (!isVisible || !leg || Time::Now() - timeStamp <= leg->seconds) return;
  PlayAnimation(leg->next, false);
  timeStamp = Time::Now();
}

void AirPlaneAnimationController::OnScrollValueChange(Vec2 value) {
  isVisible = value.x > kInViewFrom;
  // Each scroll event within view restarts the wait, so the current clip's time counts from the
  // last movement.
  if (isVisible) timeStamp = Time::Now();
}

void AirPlaneAnimationController::Pause() { skeletonAnimation->speed = 0; }

void AirPlaneAnimationController::Resume() { skeletonAnimation->speed = originTimeScale; }

void AirPlaneAnimationController::PlayAnimation(std::string_view anim, bool isLoop) {
  skeletonAnimation->Play(anim, {.loop = isLoop});
  currentAnim = anim;
}

}  // namespace pan
