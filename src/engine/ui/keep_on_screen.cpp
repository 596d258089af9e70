#include "engine/ui/keep_on_screen.h"

#include "engine/scene/registry.h"
#include "engine/scene/screen.h"
#include "engine/ui/scroll_view.h"

namespace pan {
namespace {

/// How far `from` to `to` must move to lie within `room`; a span wider than the room keeps its start inside.
float Into(float from, float to, float roomFrom, float roomTo) {
  if (from < roomFrom || to - from > roomTo - roomFrom) return roomFrom - from;
  if (to > roomTo) return roomTo - to;
  return 0;
}

}  // namespace

REGISTER_COMPONENT(KeepOnScreen, Component);

Rect KeepOnScreen::Room() const {
  const Rect screen = Screen::Bounds();
  Rect room{screen.min + margin, screen.max - margin};
  const Ref<ScrollView> view = node.GetInParents<ScrollView>();
  if (!view || !view->node.mask) return room;
  // The view's window cuts what goes beyond it, and what lies over it along its clearance would cover it there.
  const Rect open = view->node.WorldTransform().Bounds(view->clearance.Shrink(view->node.LocalRect()));
  return room.Intersection({open.min + margin, open.max - margin});
}

void KeepOnScreen::LateUpdate() {
  // Undone first, unless something else has placed the node since.
  if (node.position == placed) node.SetPosition(node.position - slide);
  slide = {};
  const Rect rect = node.WorldRect();
  const Rect room = Room();
  Vec2 world{Into(rect.min.x, rect.max.x, room.min.x, room.max.x),
             Into(rect.min.y, rect.max.y, room.min.y, room.max.y)};
  const Vec2 needed = world;
  if (reach > 0) world = {std::clamp(world.x, -reach, reach), std::clamp(world.y, -reach, reach)};
  const bool beyondReach = world != needed;
  if (beyondReach && !hiddenAlpha) {
    hiddenAlpha = std::exchange(node.alpha, 0.0f);
  } else if (!beyondReach && hiddenAlpha) {
    node.alpha = *std::exchange(hiddenAlpha, std::nullopt);
  }
  if ((world.x != 0 || world.y != 0) && node.Parent()) {
    slide = node.Parent()->WorldTransform().Inverse().ApplyToDirection(world);
    node.SetPosition(node.position + slide);
  }
  placed = node.position;
}

}  // namespace pan
