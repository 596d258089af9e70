/*
 * Flies a key from its level's button into the map's due chest. Collect plays the key's own
 * animation, waits for the flight, reports back and then hides the key; KeyMoveToBoxRoutine is a
 * second flight along a curve. Both flights finish in Land, which leaves the sparks with the chest
 * and makes it hop.
 */
#include "menu/map/key_controller.h"

#include "core/audio/audio_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/particle_system.h"
#include "engine/scene/registry.h"
#include "menu/map/box_key_on_zone_controller.h"
#include "menu/map/restaurant_collection.h"

namespace pan {
namespace {

constexpr float kHopHeight = 1.5_wu;
/// Of the distance flown.
constexpr float kArcHeight = 0.375;

}  // namespace

REGISTER_COMPONENT(KeyController, Component);

Ref<BoxKeyOnZoneController> KeyController::Chest() const {
  return node.GetInParents<RestaurantCollection>()->GetBoxKeyOnZoneController();
}

void KeyController::OnCollectKey(float duration, std::function<void()> onComplete) {
  StartRoutine(Collect(duration, std::move(onComplete)));
}

Routine KeyController::Collect(float duration, std::function<void()> onComplete) {
  animator->Stop();
  // Over the buttons and restaurants that it passes.
  node.sortingOrder += 1;
  keyAnim->Play("FX_key");
  co_await Wait(keyAnim->Length("FX_key"));
  co_await KeyMoveToBox(duration);
  // This runs even when there was no chest to fly to, so a caller waiting for the key is not left
  // hanging.
  if (onComplete) onComplete();
  node.SetActive(false);
}

Routine KeyController::KeyMoveToBox(float duration) {
  const auto chest = Chest();
  if (!chest) co_return;
  trailEffect->SetActive(true);
  const Vec2 goal = chest->node.WorldPosition();
  // The key hops only towards a chest with a smaller y than its own; otherwise it flies without
  // the extra height.
  const float height = goal.y < node.WorldPosition().y ? kHopHeight : 0;
  co_await Tween::Jump(node, goal, height, duration).Eased(Ease::InQuart);
  // The chest may be destroyed during the flight, so it is checked again before landing.
  if (chest) Land(*chest);
}

Routine KeyController::KeyMoveToBoxRoutine(float duration) {
  const auto chest = Chest();
  if (!chest) co_return;
  const Vec2 start = node.WorldPosition();
  const Vec2 goal = chest->node.WorldPosition();
  // From (0, 0) to (400, 0) the distance is 400, which puts the control point at (200, 150).
  const Vec2 control = Lerp(start, goal, 0.5) + Vec2{0, kArcHeight * Distance(start, goal)};
  // The tween belongs to the chest and may outlast the key, hence the check on self. The chest's
  // place is read at every step so that the key still meets it if the map scrolls.
  const Tween flight = Tween::Value(*chest, 0, 1, duration, [self = Ref(node), chest, start, control](float t) {
    if (self) self->SetWorldPosition(Bezier(start, control, chest->node.WorldPosition(), t));
  });
  co_await flight.Eased(Ease::InQuart);
  if (chest) Land(*chest);
}

void KeyController::Land(BoxKeyOnZoneController& chest) {
  // The sparks outlive the key.
  trailEffect->SetParent(chest.node, Node::Keep::WorldPosition);
  trailEffect->Require<ParticleSystem>().Stop();
  collectKeyEffect.Instantiate(chest.node)->SetWorldPosition(node.WorldPosition());
  AudioController::instance->PlaySfx(landAudio);
  chest.OnTouch();
}

}  // namespace pan
