#include "core/rewards/reward_flight.h"

#include "engine/base/random.h"

namespace pan {
namespace {

constexpr float kWidestSwing = 6_wu;
constexpr float kLandingRadius = 0.3_wu;
constexpr double kLingerSeconds = 0.05;

}  // namespace

Routine IMove(Ref<Node> icon, Vec2 target, float speed) {
  const Vec2 start = icon->WorldPosition();
  const Vec2 control{Random::Game().Float(-kWidestSwing, 0.f) + (start.x + target.x) / 2, (start.y + target.y) / 3};
  float t = 0;
  while (icon && Distance(icon->WorldPosition(), target) > kLandingRadius) {
    icon->SetWorldPosition(Bezier(start, control, target, Clamp01(t)));
    if (t >= 1) break;
    t += Time::Delta() * speed * 2;
    co_await NextFrame();
  }
  if (icon) icon->DestroyAfter(kLingerSeconds, Clock::Real);
}

}  // namespace pan
