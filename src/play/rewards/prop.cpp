/*
 * Moves a reward picture through one life, from the pool and back. Init places and shows the node,
 * then starts IMove, which flies or rests, returns the prop to PropFactory and hides it. The
 * factory must therefore outlive the props in flight.
 */
#include "play/rewards/prop.h"

#include "core/player/level_data_controller.h"
#include "core/rewards/reward_flight.h"
#include "engine/base/random.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "play/rewards/prop_factory.h"

namespace pan {

REGISTER_COMPONENT(Prop, Component);
REGISTER_COMPONENT(CoinPropController, Prop);
REGISTER_COMPONENT(HeartPropController, Prop);
REGISTER_COMPONENT(DishPropController, Prop);
REGISTER_COMPONENT(DishPropEvSuperChefController, Prop);

namespace {

constexpr float kArrivalDistance = 0.3_wu;
constexpr float kMaxBulge = 6_wu;
constexpr float kFlightSpeed = 3;
constexpr double kTakeOffSeconds = 0.2;
constexpr double kLandedSeconds = 0.05;
constexpr double kRestSeconds = 1;

}  // namespace

void Prop::Init(int value, Flight flight) {
  node.SetWorldPosition(flight.from);
  node.SetActive(true);
  Show(value);
  StartRoutine(IMove(std::move(flight)));
}

// The flight is taken by value, so it stays alive in the coroutine across the waits.
Routine Prop::IMove(Flight flight) {
  if (flight.target) {
    // Read once, before take-off: a target that moves later is not followed. The random bulge
    // gives props on the same route different curves.
    const Vec2 to = flight.target->WorldPosition();
    const Vec2 control = SwingControl(flight.from, to, Random::Game().Float(0, kMaxBulge));
    const CurveFlight how{.speed = kFlightSpeed, .landingRadius = kArrivalDistance};
    co_await Wait(kTakeOffSeconds);
    co_await FlyAlongCurve(node, control, to, how);
    // Called on landing only, so a flight without a target never reports an arrival.
    if (flight.onArrival) flight.onArrival();
  }
  co_await Wait(flight.target ? kLandedSeconds : kRestSeconds);
  PropFactory::instance->Dispose(*this);
  node.SetActive(false);
}

void CoinPropController::Show(int value) {
  // The booster changes the picture alone; the value is printed as the caller gives it.
  doubleCoinSprite->picture = sprites[LevelDataController::instance->CheckItemActive(ItemId::kDoubleGold) ? 0 : 1];
  valueText->SetText(fmt::format("+{}", value));
}

}  // namespace pan
