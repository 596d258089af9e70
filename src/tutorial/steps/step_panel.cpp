#include "tutorial/steps/step_panel.h"

#include <algorithm>

#include "engine/input/pointer_target.h"
#include "engine/render/drawable.h"
#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/cover.h"
#include "engine/ui/hand_beside.h"
#include "play/customers/seat_controller.h"
#include "stations/base/cooking_machine.h"
#include "stations/base/kitchen_piece.h"
#include "stations/looks/machine_clock_controller.h"

namespace pan {

REGISTER_COMPONENT(StepPanel, Component);

namespace {

Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// What the node and its shown children draw, in the world.
Rect DrawnBounds(const Node& node) {
  if (!node.IsActive() || node.alpha <= 0) return {};
  Rect drawn;
  if (node.Get<Drawable>()) drawn = node.WorldRect();
  for (const Ref<Node>& child : node.Children()) drawn = Union(drawn, DrawnBounds(*child));
  return drawn;
}

bool Apart(const Node& a, const Node& b) { return !a.IsWithin(b) && !b.IsWithin(a); }

}  // namespace

// The customers' orders, what the words name and the piece tapped next: the hand keeps off them as it keeps off the
// target. The kitchen's other pieces weigh less: a dense kitchen may leave no way beside its target clear of them all.

std::vector<Ref<Node>> StepPanel::Named() const {
  std::vector<Ref<Node>> named;
  const auto add = [&](const Ref<Node>& thing) {
    if (thing && thing->IsActive() && Apart(*thing, *target) && std::ranges::find(named, thing) == named.end()) {
      named.push_back(thing);
    }
  };
  for (const Ref<SeatController>& seat : FindComponents<SeatController>()) add(seat->node.Find("Bubble/Balloon"));
  add(leadsTo);
  for (const Ref<Node>& thing : names) add(thing);
  return named;
}

std::vector<Rect> StepPanel::Unnamed() const {
  const std::vector<Ref<Node>> named = Named();
  std::vector<Rect> around;
  for (const Ref<KitchenPiece>& piece : FindComponents<KitchenPiece>()) {
    if (!piece->Describe().isUnlocked || !Apart(piece->node, *target)) continue;
    if (std::ranges::any_of(named, [&](const Ref<Node>& thing) { return !Apart(*thing, piece->node); })) continue;
    around.push_back(AreaOf(piece->node));
  }
  return around;
}

void StepPanel::Start() {
  if (more) more->SetActive(Talks());
  if (hand) {
    hand->SetActive(!Talks());
    if (const Ref<Node> glove = hand->Find("Glove")) beside.Measure(*hand, *glove);
  }
  if (!Talks() || !shield) return;
  if (const Ref<Button> button = spot->Get<Button>())
    shield->onTap.Connect(*this, [button] { button->onClick.Emit(); });
}

// Every frame, since the target may still be settling into its place or moving with its dish.
void StepPanel::LateUpdate() {
  if (target) {
    // A target on the screen's edge keeps its whole frame in sight: the frame stops at the edge.
    const Vec2 around{margin, margin};
    const Rect rect = TargetRect();
    const Rect framed = Rect{rect.min - around, rect.max + around}.Intersection(Screen::Bounds());
    spot->SetWorldPosition(framed.Centre());
    spot->SetSize(framed.Size());
    if (hand && hand->IsActive() && beside.IsMeasured()) {
      std::vector<Rect> named;
      for (const Ref<Node>& thing : Named()) named.push_back(AreaOf(*thing));
      beside.Place(*hand, framed, named, Unnamed());
    }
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

// The tap area, widened to what shows with it: the icon at the end of a bar, a station's clock.
Rect StepPanel::AreaOf(const Node& thing) {
  Rect rect = thing.WorldRect();
  if (const auto area = thing.Get<PointerTarget>()) {
    rect = area->WorldArea();
  } else if (const auto inside = thing.GetInChildren<PointerTarget>()) {
    rect = inside->WorldArea();
  }
  rect = Union(rect, DrawnBounds(thing));
  if (const auto cooker = thing.Get<CookingMachine>(); cooker && cooker->activeClock) {
    rect = Union(rect, DrawnBounds(cooker->activeClock->node));
  }
  return rect;
}

}  // namespace pan
