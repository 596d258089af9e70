/*
 * Each frame arranges the node's layout first, then applies one scale, the smaller of both axes'
 * fits.
 */
#include "engine/ui/shrink_to_fit.h"

#include "engine/scene/registry.h"
#include "engine/ui/layout.h"

namespace pan {
namespace {

// 300 in a room of 200 gives 2/3.
float Fitting(float content, float room) { return room > 0 && content > room ? room / content : 1; }

}  // namespace

REGISTER_COMPONENT(ShrinkToFit, Component);

void ShrinkToFit::LateUpdate() {
  Layout::ArrangeOn(node);
  const Vec2 content = node.ContentRect().Size();
  const Vec2 room = node.Parent()->Size() - margin * 2;
  node.SetScale(Vec2::All(std::min(Fitting(content.x, room.x), Fitting(content.y, room.y))));
}

}  // namespace pan
