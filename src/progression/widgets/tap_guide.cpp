#include "progression/widgets/tap_guide.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"

namespace pan {
namespace {

/// Between the guide's dimming and its button.
constexpr int kSpotlightLayer = 301;

}  // namespace

REGISTER_COMPONENT(TapGuide, Component);

void TapGuide::PointAt(Node& thing, std::function<void()> onTap) {
  target = thing;
  action = std::move(onTap);
  targetsOwnLayer = std::exchange(thing.layer, kSpotlightLayer);
  // A button that takes taps beyond its edges takes them on the spot too, which lies over it.
  if (const Ref<Button> button = thing.Get<Button>()) spot->Require<Button>().reach = button->reach;
  FollowTarget();
}

// The panel may still be springing open.
void TapGuide::LateUpdate() { FollowTarget(); }

// The spot covers the whole of what it points at, however that is scaled, so that no tap on it slips past the guide.
void TapGuide::FollowTarget() {
  if (!target || !spot->Parent()) return;
  const Rect area = target->WorldRect();
  const Vec2 size = spot->Parent()->WorldTransform().Inverse().Bounds(area).Size();
  if (size != spot->Size()) spot->SetSize(size);
  spot->SetWorldPosition(area.Centre());
  if (!hand) return;
  if (!beside.IsMeasured()) {
    if (const Ref<Node> glove = hand->Find("Glove")) beside.Measure(*hand, *glove);
  }
  if (beside.IsMeasured()) beside.Place(*hand, area);
}

void TapGuide::OnClick() {
  if (node.IsDoomed()) return;
  // At once, and not when the guide is gone: a guide that follows may point at the same thing.
  Release();
  node.Destroy();
  if (action) action();
}

void TapGuide::OnDestroy() { Release(); }

void TapGuide::Release() {
  if (target) target->layer = targetsOwnLayer;
  target = nullptr;
}

}  // namespace pan
