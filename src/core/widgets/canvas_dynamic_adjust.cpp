/*
 * Sets the canvas match from the screen's aspect, and only when that has changed.
 */
#include "core/widgets/canvas_dynamic_adjust.h"

#include "engine/scene/registry.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"

namespace pan {
namespace {

constexpr float kSquarest = 4.f / 3;
constexpr float kWidest = 19.f / 9;

}  // namespace

REGISTER_COMPONENT(CanvasDynamicAdjust, Component);

void CanvasDynamicAdjust::Update() {
  if (std::exchange(adjustedFor, Screen::Aspect()) == Screen::Aspect()) return;
  // A 16:9 screen gives (1.778 - 1.333) / (2.111 - 1.333), about 0.57.
  node.Require<Canvas>().SetMatch((adjustedFor - kSquarest) / (kWidest - kSquarest));
}

}  // namespace pan
