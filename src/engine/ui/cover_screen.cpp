/*
 * Keeps a node filling the screen: its size is divided by the zoom that scales it, so the two
 * cancel out.
 */
#include "engine/ui/cover_screen.h"

#include "engine/scene/registry.h"
#include "engine/scene/screen.h"

namespace pan {

REGISTER_COMPONENT(CoverScreen, Component);

float CoverScreen::Zoom() const { return height > 0 ? std::max(1.f, Screen::Size().y / height) : 1.f; }

void CoverScreen::Fit() {
  const float zoom = Zoom();
  node.SetStretch(Stretch::None);
  node.SetScale(Vec2::All(zoom));
  node.SetSize(Screen::Size() / zoom);
}

}  // namespace pan
