/*
 * Sends copies of a prop to an icon along three kinds of path, and gives the icon a short swell.
 * Each flight places its pieces in the layer found by FlightLayer and ends by destroying them. The
 * tweens run on real time, and their callbacks test the Refs they hold, because a piece or icon
 * may be gone when a step ends.
 */
#include "shop/shop_flights.h"

#include <cmath>

#include "core/panels/ui_view.h"
#include "core/rewards/reward_flight.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/time/time.h"

namespace pan {
namespace {

// In canvas units, as the rows are laid out.
constexpr float kCurveScatter = 200;
constexpr double kPulseSeconds = 0.1;
constexpr float kLevelScatter = 1.5_wu;
/// Before the curve is fixed, and then before the prop sets off along it.
constexpr float kLevelHoldSeconds = 0.2f;
constexpr float kLevelAimSeconds = 0.1f;
constexpr float kLevelFlightSeconds = 0.25f;

// Props fly above the panel's rows, and never inside a row or grid, whose layout would take them in.
Node& FlightLayer(Node& icon) {
  // The nearest view above the icon wins; without one the icon's parent serves, and an icon with
  // no parent carries the props itself.
  Ref<Node> layer = icon.Parent();
  for (Ref<Node> above = layer; above; above = above->Parent()) {
    if (above->Get<UIView>()) return *above;
  }
  return layer ? *layer : icon;
}

Ref<Node> Spawn(const Template& prop, Node& layer, Vec2 world) {
  const Ref<Node> piece = prop.Instantiate(layer);
  piece->SetWorldPosition(world);
  return piece;
}

}  // namespace

void FlyScattered(const Template& prop, const Node& from, Node& icon, ScatterFlight how, std::function<void()> landed) {
  // With no prop nothing flies, and landed is not called either.
  if (!prop) return;
  Node& layer = FlightLayer(icon);
  const Ref<Node> target = icon;
  for (int i = 0; i < how.pieces; ++i) {
    const Ref<Node> piece = Spawn(prop, layer, from.WorldPosition());
    Random& random = Random::Visual();
    const Vec2 scatter{random.Float(-how.spread, how.spread), random.Float(-how.spread, how.spread)};
    const double out = how.outSeconds + (how.staggersOut ? how.stagger * i : 0);
    // Stagger lengthens the journey instead of delaying its start: at 0.05 s the third piece takes
    // 0.1 s longer to get home than the first.
    const double home = how.homeSeconds + how.stagger * i;
    Tween::MoveWorld(*piece, from.WorldPosition() + scatter, static_cast<float>(out))
        .Eased(Ease::OutQuint)
        .On(Clock::Real)
        .Then([piece, target, home, landed] {
          if (!piece || !target) return;
          Tween::MoveWorld(*piece, target->WorldPosition(), static_cast<float>(home))
              .Eased(Ease::InQuad)
              .On(Clock::Real)
              .Then([piece, landed] {
                if (piece) piece->Destroy();
                // Called once for each piece that arrives, not once for the whole flight.
                if (landed) landed();
              });
        });
  }
}

void FlyCurved(const Template& prop, const Node& from, Node& icon, int pieces) {
  if (!prop) return;
  Node& layer = FlightLayer(icon);
  for (int i = 0; i < pieces; ++i) {
    Random& random = Random::Visual();
    const Vec2 start = from.WorldPosition() + Vec2{random.Float(-kCurveScatter, 0), random.Float(-kCurveScatter, 0)};
    const Ref<Node> piece = Spawn(prop, layer, start);
    const Vec2 control = SwingControl(start, icon.WorldPosition(), random.Float(0, kCurveScatter));
    // The end point is fixed at launch, so an icon that moves within this half second is not
    // followed.
    Tween::Curve(*piece, control, icon.WorldPosition(), 0.5f).On(Clock::Real).Then([piece] {
      if (piece) piece->Destroy();
    });
  }
}

void FlyCurvedInLevel(const Template& prop, Node& icon, int pieces) {
  if (!prop) return;
  Node& layer = FlightLayer(icon);
  const Ref<Node> target = icon;
  for (int i = 0; i < pieces; ++i) {
    Random& random = Random::Visual();
    const Vec2 start{random.Float(-kLevelScatter, kLevelScatter), random.Float(-kLevelScatter, kLevelScatter)};
    const Ref<Node> piece = Spawn(prop, layer, start);
    // An empty tween serves as a timer. The target's place is read only after its 0.2 s; then come
    // 0.1 s of waiting and 0.25 s of flight, 0.55 s in all.
    Tween::Value(*piece, 0, 1, kLevelHoldSeconds, [](float) {}).On(Clock::Real).Then([piece, target] {
      if (!piece) return;
      if (!target) return piece->Destroy();
      const Vec2 to = target->WorldPosition();
      Tween::Curve(*piece, SwingControl(piece->WorldPosition(), to), to, kLevelFlightSeconds)
          .Delayed(kLevelAimSeconds)
          .On(Clock::Real)
          .Then([piece] {
            if (piece) piece->Destroy();
          });
    });
  }
}

void PulseIcon(Node& icon, double stamp) {
  const double t = Time::Now(Clock::Real) - stamp;
  if (t < 0 || t > 2 * kPulseSeconds) return;
  // The scale drops from 1.25 with the square root of time and is about 1.08 at 0.04 s. The min
  // stops it at 1, since 3.34 * sqrt(0.1) exceeds 1 and would shrink the icon. The second 0.1 s
  // writes plain 1, so that a later frame leaves the icon at normal size.
  const float s = t < kPulseSeconds ? 1.25f - 0.25f * std::min(1.0f, 3.34f * std::sqrt(static_cast<float>(t))) : 1;
  Pose pose = icon.pose;
  pose.scale = {s, s};
  icon.SetPose(pose);
}

}  // namespace pan
