#include "tutorial/steps/step_panel.h"

#include <algorithm>

#include "engine/input/pointer_target.h"
#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/cover.h"

namespace pan {

REGISTER_COMPONENT(StepPanel, Component);

void StepPanel::Start() {
  if (target || !shield) return;
  if (const Ref<Button> button = spot->Get<Button>())
    shield->onTap.Connect(*this, [button] { button->onClick.Emit(); });
}

// Every frame, since the target may still be settling into its place or moving with its dish.
void StepPanel::LateUpdate() {
  if (target) {
    const Rect rect = TargetRect();
    spot->SetWorldPosition(rect.Centre());
    spot->SetSize(rect.Size() + Vec2{2 * margin, 2 * margin});
  }
  const Vec2 centre = spot->WorldPosition();
  const Vec2 half = spot->size * 0.5F;
  if (frame) {
    frame->SetWorldPosition(centre);
    frame->SetSize(spot->size);
  }
  if (dims.size() != 4) return;
  const Rect screen = Screen::Bounds();
  const Rect hole{centre - half, centre + half};
  const auto place = [](Node& dim, Vec2 min, Vec2 max) {
    const Vec2 size{std::max(max.x - min.x, 0.0F), std::max(max.y - min.y, 0.0F)};
    dim.SetWorldPosition((min + max) * 0.5F);
    dim.SetSize(size);
  };

  place(*dims[0], {screen.min.x, hole.max.y}, screen.max);
  place(*dims[1], screen.min, {screen.max.x, hole.min.y});
  place(*dims[2], {screen.min.x, hole.min.y}, {hole.min.x, hole.max.y});
  place(*dims[3], {hole.max.x, hole.min.y}, {screen.max.x, hole.max.y});
}

Rect StepPanel::TargetRect() const {
  if (const auto area = target->Get<PointerTarget>()) return area->WorldArea();
  if (const auto area = target->GetInChildren<PointerTarget>()) return area->WorldArea();
  return target->WorldRect();
}

}  // namespace pan
