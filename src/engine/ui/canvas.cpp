/*
 * Fits a canvas to the screen and answers whether the groups above a node let it take taps.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/registry.h"
#include "engine/scene/screen.h"

namespace pan {

REGISTER_COMPONENT(Canvas, Component);
REGISTER_COMPONENT(CanvasGroup, Component);

Canvas::Canvas() {
  node.SetStretch(Stretch::Screen);
  if (node.layer == 0) node.layer = kLayer;
}

void Canvas::SetMatch(float widthToHeight) {
  match = Clamp01(widthToHeight);
  LateUpdate();
}

void Canvas::LateUpdate() {
  if (!match) return;
  const Vec2 screen = Screen::Size();
  // The exponents add up to 1: with a screen twice the reference width, the same height and a
  // match of 0.5, the scale is about 1.41.
  const float scale =
      std::pow(screen.x / Screen::kReference.x, 1 - *match) * std::pow(screen.y / Screen::kReference.y, *match);
  node.SetStretch(Stretch::None);
  node.SetScale(Vec2::All(scale));
  node.SetSize(screen / scale);
}

bool CanvasGroup::HoldsUpwards(const Node& node, bool (CanvasGroup::*holds)() const) {
  const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
  // One enabled group that refuses settles it for everything below; a disabled group has no say.
  if (group && group->IsEnabled() && !(*group.*holds)()) return false;
  return !node.Parent() || HoldsUpwards(*node.Parent(), holds);
}

}  // namespace pan
