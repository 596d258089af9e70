/*
 * Moves nodes along a quadratic curve, one step a frame, with `IMove` adding a random swing and
 * the removal. The node must exist when a flight starts; later it may vanish, so it is tested
 * again after each wait.
 */
#include "core/rewards/reward_flight.h"

#include "engine/base/random.h"

namespace pan {
namespace {

constexpr float kWidestSwing = 6_wu;
constexpr float kIconSpeed = 2;
constexpr double kLingerSeconds = 0.05;

}  // namespace

// From (0, 3) to (6, 9) with a bulge of 2 this gives (1, 4).
Vec2 SwingControl(Vec2 from, Vec2 to, float bulge) { return {(from.x + to.x) / 2 - bulge, (from.y + to.y) / 3}; }

Routine FlyAlongCurve(Ref<Node> node, Vec2 control, Vec2 to, CurveFlight how) {
  const Vec2 from = node->WorldPosition();
  for (float t = 0; node && Distance(node->WorldPosition(), to) > how.landingRadius;) {
    node->SetWorldPosition(Bezier(from, control, to, t));
    if (how.shrink != 0) node->SetScale(Vec2::All(1 - how.shrink * t));
    // `Clamp01` makes the last step exactly 1, so the end point is set before the loop is left.
    if (t == 1) break;
    t = Clamp01(t + how.speed * Time::Delta());
    co_await NextFrame();
  }
}

Routine IMove(Ref<Node> icon, Vec2 target, float speed) {
  const Vec2 control = SwingControl(icon->WorldPosition(), target, Random::Game().Float(0, kWidestSwing));
  co_await FlyAlongCurve(icon, control, target, {.speed = kIconSpeed * speed});
  if (icon) icon->DestroyAfter(kLingerSeconds, Clock::Real);
}

}  // namespace pan
