#include "engine/ui/hand_beside.h"

#include <algorithm>
#include <limits>

#include "engine/scene/screen.h"

namespace pan {
namespace {

/// Turned this far, the hand reaches down from above.
constexpr float kFromAbove = 150;
/// Turned this far, it points across from the side.
constexpr float kFromTheSide = 62;
/// What the hand points at weighs less than its neighbours: its fingertip is meant to touch it.
constexpr float kOwnWeight = 0.25f;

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

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

Rect Mirrored(const Rect& rect) { return {{-rect.max.x, rect.min.y}, {-rect.min.x, rect.max.y}}; }

bool Fits(const Rect& reach, Vec2 tip, const Rect& screen) {
  return tip.x + reach.min.x >= screen.min.x && tip.x + reach.max.x <= screen.max.x &&
         tip.y + reach.min.y >= screen.min.y && tip.y + reach.max.y <= screen.max.y;
}

}  // namespace

void HandBeside::Measure(Node& hand, const Node& glove) {
  scale = hand.scale;
  const Rect drawn = glove.WorldRect();
  const Vec2 tip = hand.WorldPosition();
  reach = {drawn.min - tip, drawn.max - tip};
  measured = true;
}

void HandBeside::Place(Node& hand, const Rect& frame, std::span<const Rect> clearOf) const {
  const Rect screen = Screen::Bounds();
  const float quarter = frame.Size().x / 4;
  struct Placing {
    Vec2 tip;
    float turn;
    bool mirrored;
  };
  const Placing placings[] = {
      {{frame.Centre().x + quarter, frame.min.y}, 0, false},  {{frame.Centre().x - quarter, frame.min.y}, 0, true},
      {{frame.max.x, frame.Centre().y}, kFromTheSide, false}, {{frame.min.x, frame.Centre().y}, -kFromTheSide, true},
      {{frame.Centre().x, frame.max.y}, kFromAbove, false},   {{frame.Centre().x, frame.max.y}, -kFromAbove, true},
  };
  const Placing* chosen = &placings[0];
  Vec2 chosenTip = chosen->tip;
  float least = std::numeric_limits<float>::max();
  const float sixth = frame.Size().y / 6;
  for (const Placing& placing : placings) {
    const Rect turned = Turned(placing.mirrored ? Mirrored(reach) : reach, placing.turn);
    const bool fromTheSide = std::abs(placing.turn) == kFromTheSide;
    // From the side, the fingertip may slide along the edge, to keep the glove on the screen (a target by the bottom)
    // or off a neighbour above or below.
    for (const float slide : {0.0F, -sixth * 2, sixth * 2}) {
      if (slide != 0 && !fromTheSide) break;
      Vec2 tip = placing.tip + Vec2{0, slide};
      if (fromTheSide) {
        const float lowest = std::max(frame.min.y, screen.min.y - turned.min.y);
        const float highest = std::min(frame.max.y, screen.max.y - turned.max.y);
        if (lowest <= highest) tip.y = std::clamp(tip.y, lowest, highest);
      }
      if (!Fits(turned, tip, screen)) continue;
      const Rect glove{tip + turned.min, tip + turned.max};
      // What it points at counts too: of two ways, the one that leaves more of it in sight.
      float hidden = Area(glove.Intersection(frame)) * kOwnWeight;
      for (const Rect& other : clearOf) hidden += Area(glove.Intersection(other));
      if (hidden >= least) continue;
      least = hidden;
      chosen = &placing;
      chosenTip = tip;
    }
  }
  hand.SetWorldPosition(chosenTip);
  hand.SetRotation(chosen->turn);
  hand.SetScale({chosen->mirrored ? -scale.x : scale.x, scale.y});
}

}  // namespace pan
