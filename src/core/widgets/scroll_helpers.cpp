/*
 * Moves scroll views by code: one component steps the view by an arrow's amount, the other glides
 * a panel to a named item. For the glide, `ReDstance` measures the items, `MoveToObject` picks
 * one, and `Update` moves the panel until it is close. The measurements are not refreshed by
 * themselves, so `ReDstance` has to run again when the items change.
 */
#include "core/widgets/scroll_helpers.h"

#include "engine/animation/tween.h"
#include "engine/scene/registry.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace pan {
namespace {

constexpr float kArrowSeconds = 0.25;

/// An item stops this far in from where the first one starts.
constexpr float kLeadIn = 250;
constexpr float kApproachRate = 2.5;
constexpr float kNearEnough = 20;

}  // namespace

REGISTER_COMPONENT(ScrollBtnController, Component);
REGISTER_COMPONENT(ScrollSnapController, Component);

void ScrollBtnController::ScrollBy(float step) {
  const float from = scrollRect->NormalizedPosition().x;
  const auto scroll = [view = scrollRect](float x) { view->SetNormalizedX(Clamp01(x)); };
  Tween::Value(*scrollRect, from, from + step, kArrowSeconds, scroll)
      .Eased(Ease::OutQuint)
      .On(Clock::Real)
      .Keyed("arrow");
}

void ScrollSnapController::ReDstance() {
  // The layout must be applied before the positions are read below.
  Layout::ArrangeOn(*content);
  gOs = content->Children();
  goDistance.assign(gOs.size(), 0);
  for (size_t i = 1; i < gOs.size(); ++i) {
    // With the first item at 100 and another at 900, the distance is 550, and the panel's target
    // is -550.
    goDistance[i] = static_cast<int>(std::abs(gOs[i]->position.x - gOs[0]->position.x - kLeadIn));
  }
}

void ScrollSnapController::MoveToObject(const std::string& objName) {
  const auto found = std::ranges::find_if(gOs, [&](const auto& item) { return item && item->name == objName; });
  // An unknown name leaves the earlier choice in place, and the panel moves to that.
  if (found != gOs.end()) minGoNum = found - gOs.begin();
  ForceToMove = true;
}

void ScrollSnapController::Update() {
  if (!ForceToMove || minGoNum >= goDistance.size()) return;
  const float target = -goDistance[minGoNum];
  // Covers a share of what is left each frame, about 4% at 60 frames a second. The clamp stops a
  // frame longer than 0.4 seconds from overshooting.
  panel->SetPosition(panel->position.WithX(Lerp(panel->position.x, target, Clamp01(Time::Delta() * kApproachRate))));
  // Such steps shrink as the target nears, so the glide ends within 20 units instead of waiting
  // for an exact match.
  if (std::abs(panel->position.x - target) <= kNearEnough) ForceToMove = false;
}

}  // namespace pan
