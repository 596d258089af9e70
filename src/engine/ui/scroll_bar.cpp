/*
 * Sizes and moves the thumb each frame to mirror the scroll view, and hides the track while
 * nothing scrolls.
 */
#include "engine/ui/scroll_bar.h"

#include "engine/scene/registry.h"
#include "engine/ui/scroll_view.h"

namespace pan {
namespace {

constexpr float kShortestThumb = 48;

}  // namespace

REGISTER_COMPONENT(ScrollBar, Component);

void ScrollBar::LateUpdate() {
  const float shown = view->node.Size().y;
  const float whole = view->Content().ContentRect().Size().y;
  const bool scrolls = whole > shown;
  node.alpha = scrolls ? 1 : 0;
  if (!scrolls) return;

  const float track = node.Size().y;
  thumb->SetSize(thumb->size.WithY(std::max(track * shown / whole, kShortestThumb)));
  // Runs half the free track either way: at position 1 a thumb of 100 on a track of 500 stands 200
  // up.
  thumb->SetPosition(thumb->position.WithY((Clamp01(view->NormalizedPosition().y) - 0.5f) * (track - thumb->size.y)));
}

}  // namespace pan
