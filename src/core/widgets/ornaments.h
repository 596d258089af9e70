#pragma once

#include "engine/scene/component.h"

namespace pan {

class Image;

/// Fades an image out and in again for as long as it is enabled.
class LoopingShow final : public Component {
  void OnEnable() override;
  void OnDisable() override;

  /// By default the one on this node.
  Ref<Image> image;
  FIELDS(image)

  float restingAlpha = 1;
};

/// Turns its node clockwise, on game time.
class Rotate final : public Component {
  void Update() override;
};

}  // namespace pan
