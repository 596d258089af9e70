/*
 * Each frame sizes the node to the screen's bounds in its parent's space and centres it there;
 * without a parent it does nothing.
 */
#include "engine/ui/span_screen.h"

#include "engine/scene/registry.h"
#include "engine/scene/screen.h"

namespace pan {

REGISTER_COMPONENT(SpanScreen, Component);

void SpanScreen::Span() {
  const Ref<Node> parent = node.Parent();
  if (!parent) return;
  const Rect screen = Screen::Bounds();
  node.SetStretch(Stretch::None);
  node.SetSize(parent->WorldTransform().Inverse().Bounds(screen).Size());
  node.SetWorldPosition(screen.Centre());
}

}  // namespace pan
