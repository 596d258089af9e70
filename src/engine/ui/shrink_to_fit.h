#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace pan {

/// Scales its node down, never up, until its content fits in the parent: a row of texts and icons on a button.
class ShrinkToFit final : public Component {
 public:
  /// What stays free at each side of the parent, across and down.
  Vec2 margin;
  FIELDS(margin)

 private:
  void LateUpdate() override;
};

}  // namespace pan
