#pragma once

#include "engine/scene/component.h"

namespace pan {

/// Has the canvas on its node match the width of a 4:3 screen and the height of a 19:9 one, and follows a resize.
class CanvasDynamicAdjust final : public Component {
  void Start() override { Update(); }
  void Update() override;

  float adjustedFor = 0;
};

}  // namespace pan
