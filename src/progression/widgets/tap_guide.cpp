#include "progression/widgets/tap_guide.h"

#include "engine/scene/registry.h"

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
  spot->SetSize(thing.Size());
}

// The panel may still be springing open.
void TapGuide::LateUpdate() {
  if (target) spot->SetWorldPosition(target->WorldPosition());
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
