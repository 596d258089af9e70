#pragma once

#include "engine/scene/component.h"
#include "play/dishes/cookbook.h"

namespace pan {

/// The picture of a dish in a customer's bubble. Products come from the `ProductFactory` and go back to it.
class Product final : public Component {
 public:
  int FoodId() const { return foodBase.foodId; }

  /// Shows the product below `parent`, at a point of the world.
  void Init(Vec2 initPos, Node& parent);
  /// Plays "FoodAppear".
  void Appear();
  /// Glides to another place in the bubble.
  void SetParent(Node& parent);
  /// Shrinks while it flies to a point of the world, then goes back to the pool.
  void Vanish(Vec2 towards, float seconds);
  void Dispose();

  FoodBaseScriptableObject foodBase;
};

}  // namespace pan
