#include "engine/scene/registry.h"

namespace pan {

/// Drifts to the left, and comes in again from the right.
class CloudMovementController final : public Component {
  static constexpr float kEdge = 15_wu;

  void Update() override {
    const Vec2 world = node.WorldPosition();
    if (world.x > -kEdge) {
      node.position.x -= speed * Time::Delta();
    } else {
      node.SetWorldPosition({kEdge, world.y});
    }
  }

  float speed = 0.2_wu;
  FIELDS(speed)
};

REGISTER_COMPONENT(CloudMovementController, Component);

}  // namespace pan
