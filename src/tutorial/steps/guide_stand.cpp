#include "tutorial/steps/guide_stand.h"

#include <limits>

#include "engine/render/drawable.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "play/customers/seat_controller.h"
#include "stations/base/kitchen_piece.h"
#include "tutorial/steps/step_panel.h"

namespace pan {

REGISTER_COMPONENT(GuideStand, Component);

namespace {

/// Hiding the target weighs more than any number of pieces, and a piece more than an order.
constexpr float kTargetWeight = 1000;
constexpr float kPieceWeight = 100;
/// An order kept clear before the pieces, by a guide that leaves play running.
constexpr float kWaitingOrderWeight = 1000;

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

struct Part {
  Rect rect;
  /// Words stay whole on the screen; the cook's bust may stand on its edge.
  bool isWords;
};

/// Where the node stands in its parent once its clips are done with it: the cook springs in from nothing.
Transform Unposed(const Node& node) {
  return Transform::From(node.LocalTransform().origin - node.pose.offset, node.rotation, node.scale);
}

/// What the node's shown parts draw, in the coordinates of the node's parent, as they will be once whole.
void Footprint(const Node& node, const Transform& above, std::vector<Part>& parts) {
  for (const Ref<Node>& child : node.Children()) {
    if (!child->IsActive()) continue;
    const Transform placed = above * Unposed(*child);
    if (child->Get<Drawable>()) parts.push_back({placed.Bounds(child->ContentRect()), child->Get<Label>() != nullptr});
    Footprint(*child, placed, parts);
  }
}

/// Where a seat's order shows, whether or not it shows now.
Rect OrderPlace(const SeatController& seat) {
  if (!seat.orderBoard) return {};
  for (const Ref<Node>& balloon : seat.orderBoard->Children()) {
    if (balloon->name != "Balloon") continue;
    const Transform placed =
        seat.orderBoard->Parent()->WorldTransform() * Unposed(*seat.orderBoard) * Unposed(*balloon);
    return placed.Bounds(balloon->ContentRect());
  }
  return {};
}

struct Hidden {
  Rect area;
  float weight;
};

}  // namespace

void GuideStand::OnEnable() { standing = false; }

// Once what shows with the guide has all come up, and before the frame is drawn.
void GuideStand::LateUpdate() {
  if (std::exchange(standing, true)) return;
  const Ref<Node> parent = node.Parent();
  if (places.empty() || !parent || (!target && !withoutTarget)) return;
  const Transform home = Unposed(node);
  std::vector<Part> parts;
  Footprint(node, home, parts);
  if (parts.empty()) return;

  std::vector<Hidden> hidden;
  if (target) hidden.push_back({StepPanel::AreaOf(*target), kTargetWeight});
  for (const Ref<KitchenPiece>& piece : FindComponents<KitchenPiece>()) {
    if (piece->Describe().isUnlocked) hidden.push_back({StepPanel::AreaOf(piece->node), kPieceWeight});
  }
  for (const Ref<Node>& other : clearOf) hidden.push_back({StepPanel::AreaOf(*other), kPieceWeight});
  // A customer's order, which the cook's words never stand for.
  for (const Ref<SeatController>& seat : FindComponents<SeatController>()) {
    if (keepsOffOrders) {
      hidden.push_back({OrderPlace(*seat), kWaitingOrderWeight});
    } else if (const Ref<Node> order = seat->node.Find("Bubble/Balloon")) {
      hidden.push_back({StepPanel::AreaOf(*order), 1});
    }
  }

  const Transform world = parent->WorldTransform();
  const Rect screen = Screen::Bounds();
  float least = std::numeric_limits<float>::max();
  Vec2 chosen{};
  for (const Ref<Node>& place : places) {
    // A place may hold to an edge of the screen.
    const Vec2 shift = Unposed(*place).origin - home.origin;
    float cost = 0;
    bool onScreen = true;
    for (const auto& [part, isWords] : parts) {
      const Rect placed = world.Bounds({part.min + shift, part.max + shift});
      onScreen &= !isWords || placed.Intersection(screen) == placed;
      for (const Hidden& each : hidden) cost += each.weight * Area(placed.Intersection(each.area));
    }
    if (!onScreen || cost >= least) continue;
    least = cost;
    chosen = shift;
    if (cost == 0) break;
  }
  node.SetPosition(node.position + chosen);
}

}  // namespace pan
