#include "tutorial/steps/step_panel.h"

#include <algorithm>

#include "engine/input/pointer_target.h"
#include "engine/render/drawable.h"
#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/cover.h"
#include "stations/base/cooking_machine.h"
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

}  // namespace

namespace {

/// Turned this far, the hand reaches down from above.
constexpr float kFromAbove = 150;

/// The bounds of `rect` turned about the origin.
Rect Turned(const Rect& rect, float degrees) {
  const SinCos turn = SinCosOfDegrees(degrees);
  Rect turned{{1e9F, 1e9F}, {-1e9F, -1e9F}};
  for (const Vec2 corner : {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
    const Vec2 p{corner.x * turn.cos - corner.y * turn.sin, corner.x * turn.sin + corner.y * turn.cos};
    turned = {{std::min(turned.min.x, p.x), std::min(turned.min.y, p.y)},
              {std::max(turned.max.x, p.x), std::max(turned.max.y, p.y)}};
  }
  return turned;
}

Rect Mirrored(const Rect& rect) { return {{-rect.max.x, rect.min.y}, {-rect.min.x, rect.max.y}}; }

bool Fits(const Rect& reach, Vec2 tip, const Rect& screen) {
  return tip.x + reach.min.x >= screen.min.x && tip.x + reach.max.x <= screen.max.x &&
         tip.y + reach.min.y >= screen.min.y && tip.y + reach.max.y <= screen.max.y;
}

}  // namespace

void StepPanel::Start() {
  if (more) more->SetActive(Talks());
  if (hand) {
    hand->SetActive(!Talks());
    handScale = hand->scale;
    // The glove's reach from the fingertip, before any turn: to the right and down.
    const Ref<Node> glove = hand->Find("Glove");
    const Rect drawn = DrawnBounds(glove ? *glove : *hand);
    const Vec2 tip = hand->WorldPosition();
    handReach = {drawn.min - tip, drawn.max - tip};
  }
  if (!Talks() || !shield) return;
  if (const Ref<Button> button = spot->Get<Button>())
    shield->onTap.Connect(*this, [button] { button->onClick.Emit(); });
}

// The fingertip on the frame: below the target, reaching up to it from the right, or from the left by the screen's
// right edge; from above where there is no room below.
void StepPanel::PlaceHand(const Rect& rect) {
  const Rect screen = Screen::Bounds();
  const float quarter = rect.Size().x / 4;
  struct Placing {
    Vec2 tip;
    float turn;
    bool mirrored;
  };
  const Placing placings[] = {
      {{rect.Centre().x + quarter, rect.min.y}, 0, false},
      {{rect.Centre().x - quarter, rect.min.y}, 0, true},
      {{rect.Centre().x, rect.max.y}, kFromAbove, false},
      {{rect.Centre().x, rect.max.y}, -kFromAbove, true},
  };
  const auto reachOf = [&](const Placing& placing) {
    return Turned(placing.mirrored ? Mirrored(handReach) : handReach, placing.turn);
  };
  const Placing* chosen = &placings[0];
  for (const Placing& placing : placings) {
    if (Fits(reachOf(placing), placing.tip, screen)) {
      chosen = &placing;
      break;
    }
  }
  hand->SetWorldPosition(chosen->tip);
  hand->SetRotation(chosen->turn);
  hand->SetScale({chosen->mirrored ? -handScale.x : handScale.x, handScale.y});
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
    if (hand && hand->IsActive()) PlaceHand(framed);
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
