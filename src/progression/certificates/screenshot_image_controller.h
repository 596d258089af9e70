#pragma once

#include "engine/scene/component.h"

namespace pan {

class Bitmap;
class Image;

/// The snapshot that shrinks into the Save button once a certificate is in the gallery.
class ScreenshotImageController final : public Component {
 public:
  void Init(Bitmap picture, Vec2 target);

 private:
  Routine Fly(Vec2 target);

  Ref<Image> screenshot;
  FIELDS(screenshot)
};

}  // namespace pan
