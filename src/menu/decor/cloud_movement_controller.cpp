#include "engine/scene/registry.h"

namespace pan {

/// Drifts to the left, and comes in again from the right.
class CloudMovementController final : public Component {
  static constexpr float kEdge = 15_wu;

  void Update() override {
    drift += speed * Time::Delta();
    if (!Time::OnBeat(pace)) return;
    const Vec2 world = node.WorldPosition();
    if (world.x > -kEdge) {
      node.SetPosition(node.position - Vec2{std::exchange(drift, 0.f), 0});
    } else {
      drift = 0;
      node.SetWorldPosition({kEdge, world.y});
    }
  }

  float speed = 0.2_wu;
  /// Moves a second; 0 moves every frame.
  float pace = 0;
  /// Not yet moved.
  float drift = 0;
  FIELDS(speed, pace)
};

REGISTER_COMPONENT(CloudMovementController, Component);

}  // namespace pan
