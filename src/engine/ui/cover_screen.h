#pragma once

#include "engine/scene/component.h"

namespace pan {

/// Fills the screen with its node and scales it up, never down, on a screen taller than `height`, so that art that goes
/// no further above and below still covers it: a landscape on a window taller than wide. The node is then as wide as
/// the screen shows of it.
class CoverScreen final : public Component {
 public:
  /// In canvas units; 0 never scales.
  float height = 0;
  FIELDS(height)

  /// 1 on a screen no taller than `height`.
  float Zoom() const;

 private:
  void Awake() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();
};

}  // namespace pan
