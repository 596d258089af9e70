#pragma once

#include <array>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace pan {

class Image;

/// Dresses the slider on its node as an on/off switch. Each pair is off, then on.
class SliderController final : public Component {
 public:
  void SetSlideValue(int value);
  void OnValueChanged(float value);
  HANDLERS(OnValueChanged)

 private:
  Ref<Image> handle;
  Ref<Image> backgroundSlider;
  std::array<Picture, 2> handleSprites;
  std::array<Picture, 2> bgSliderSprites;
  std::array<Ref<Node>, 2> statusTexts;
  FIELDS(handle, backgroundSlider, handleSprites, bgSliderSprites, statusTexts)
};

}  // namespace pan
