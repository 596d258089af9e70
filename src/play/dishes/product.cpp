/*
 * Moves a dish's picture through a customer's bubble, from Init through gliding between anchors to
 * Vanish, which ends in the factory's pool.
 */
#include "play/dishes/product.h"

#include "engine/animation/tween.h"
#include "engine/scene/registry.h"
#include "play/dishes/food.h"
#include "play/dishes/product_factory.h"
#include "play/layers.h"

namespace pan {

REGISTER_COMPONENT(Product, Component);

namespace {

constexpr float kGlideSpeed = 5_wu;
constexpr float kVanishedScale = 0.25;

}  // namespace

void Product::Init(Vec2 initPos, Node& parent) {
  node.SetParent(parent);
  node.SetWorldPosition(initPos);
  // Scale and layer are set back here because Vanish leaves a pooled product small and on the
  // effects layer.
  node.SetScale(Vec2::All(1));
  node.layer = 0;
  node.SetActive(true);
}

void Product::Appear() { node.Require<FoodAnimatorController>().Play("FoodAppear"); }

void Product::SetParent(Node& parent) {
  node.SetParent(parent, Node::Keep::WorldPosition);
  // The position is now relative to the new parent, so its length is the distance left to glide,
  // and a longer way takes proportionally longer.
  Tween::Move(node, {}, node.position.Length() / kGlideSpeed).Eased(Ease::InSine).Keyed("move");
}

void Product::Vanish(Vec2 towards, float seconds) {
  node.layer = kEffectsLayer;
  Tween::MoveWorld(node, towards, seconds).Eased(Ease::InQuad).Keyed("move");
  Tween::Scale(node, kVanishedScale, seconds).Eased(Ease::InQuint).Then([this] { Dispose(); });
}

void Product::Dispose() {
  // Stops running tweens first, so none goes on moving a pooled product.
  Tween::Kill(node);
  node.SetActive(false);
  ProductFactory::instance->DisposeProduct(*this);
}

}  // namespace pan
