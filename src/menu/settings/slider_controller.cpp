/*
 * Moves the slider to 0 or 1, and dresses the switch to match a reported value.
 */
#include "menu/settings/slider_controller.h"

#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "engine/ui/slider.h"

namespace pan {

REGISTER_COMPONENT(SliderController, Component);

void SliderController::SetSlideValue(int value) { node.Require<Slider>().SetValue(value); }

void SliderController::OnValueChanged(float value) {
  // From 0.5 up it is on, and the bool picks from each pair: 0.4 takes entry 0, 0.5 entry 1.
  const bool isOn = value >= 0.5f;
  handle->picture = handleSprites[isOn];
  backgroundSlider->picture = bgSliderSprites[isOn];
  statusTexts[isOn]->SetActive(true);
  statusTexts[!isOn]->SetActive(false);
}

}  // namespace pan
