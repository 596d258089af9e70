#include "engine/ui/hand_beside.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/image.h"
#include "engine/scene/screen.h"

namespace pan {
namespace {

/// Turned this far, the hand reaches down from above.
constexpr float kFromAbove = 150;
/// Turned this far, it points across from the side.
constexpr float kFromTheSide = 62;
/// What the hand points at weighs less than its neighbours: its fingertip is meant to touch it.
constexpr float kOwnWeight = 0.25f;
/// A piece that the words leave unnamed may lie under an edge of the hand, when nothing better fits.
constexpr float kUnnamedWeight = 0.1f;

std::vector<Vec2> CornersOf(const Rect& rect) {
  return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

/// The corners of `rect` turned about the origin.
std::vector<Vec2> TurnedCorners(const Rect& rect, float degrees) {
  const SinCos turn = SinCosOfDegrees(degrees);
  std::vector<Vec2> corners = CornersOf(rect);
  for (Vec2& p : corners) p = {p.x * turn.cos - p.y * turn.sin, p.x * turn.sin + p.y * turn.cos};
  return corners;
}

/// The bounds of `rect` turned about the origin.
Rect Turned(const Rect& rect, float degrees) {
  Rect turned{{1e9F, 1e9F}, {-1e9F, -1e9F}};
  for (const Vec2 p : TurnedCorners(rect, degrees)) {
    turned = {{std::min(turned.min.x, p.x), std::min(turned.min.y, p.y)},
              {std::max(turned.max.x, p.x), std::max(turned.max.y, p.y)}};
  }
  return turned;
}

/// The area of the part of the convex polygon `corners` inside `rect`: the polygon cut by each of its four edges.
float AreaWithin(std::vector<Vec2> corners, const Rect& rect) {
  if (rect.IsEmpty()) return 0;
  const auto cut = [&corners](auto inside, auto crossing) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec2 from = corners[i];
      const Vec2 to = corners[(i + 1) % corners.size()];
      if (inside(from)) kept.push_back(from);
      if (inside(from) != inside(to)) kept.push_back(crossing(from, to));
    }
    corners = std::move(kept);
  };
  const auto atX = [](float x) {
    return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  const auto atY = [](float y) {
    return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  cut([&](Vec2 p) { return p.x >= rect.min.x; }, atX(rect.min.x));
  cut([&](Vec2 p) { return p.x <= rect.max.x; }, atX(rect.max.x));
  cut([&](Vec2 p) { return p.y >= rect.min.y; }, atY(rect.min.y));
  cut([&](Vec2 p) { return p.y <= rect.max.y; }, atY(rect.max.y));
  float twice = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i];
    const Vec2 b = corners[(i + 1) % corners.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

/// What the glove's picture draws, in its own space: its opaque part, where the picture has margins around it.
Rect DrawnBox(const Node& glove) {
  if (const Ref<Image> image = glove.Get<Image>()) {
    if (const std::optional<Rect> box = image->ContentBox()) return *box;
  }
  return glove.ContentRect();
}

Rect Mirrored(const Rect& rect) { return {{-rect.max.x, rect.min.y}, {-rect.min.x, rect.max.y}}; }

bool Fits(const Rect& reach, Vec2 tip, const Rect& screen) {
  return tip.x + reach.min.x >= screen.min.x && tip.x + reach.max.x <= screen.max.x &&
         tip.y + reach.min.y >= screen.min.y && tip.y + reach.max.y <= screen.max.y;
}

}  // namespace

float HandBeside::HiddenArea(const Node& glove, const Rect& rect) {
  const Transform world = glove.WorldTransform();
  std::vector<Vec2> corners = CornersOf(DrawnBox(glove));
  for (Vec2& corner : corners) corner = world.Apply(corner);
  return AreaWithin(std::move(corners), rect);
}

void HandBeside::Measure(Node& hand, const Node& glove) {
  scale = hand.scale;
  const Rect drawn = glove.WorldTransform().Bounds(DrawnBox(glove));
  const Vec2 tip = hand.WorldPosition();
  reach = {drawn.min - tip, drawn.max - tip};
  measured = true;
}

void HandBeside::Place(Node& hand, const Rect& frame, std::span<const Rect> clearOf,
                       std::span<const Rect> ratherOff) const {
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
    const Rect unturned = placing.mirrored ? Mirrored(reach) : reach;
    const Rect turned = Turned(unturned, placing.turn);
    const std::vector<Vec2> corners = TurnedCorners(unturned, placing.turn);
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
      std::vector<Vec2> glove = corners;
      for (Vec2& corner : glove) corner += tip;
      // What it points at counts too: of two ways, the one that leaves more of it in sight.
      float hidden = AreaWithin(glove, frame) * kOwnWeight;
      for (const Rect& other : clearOf) hidden += AreaWithin(glove, other);
      for (const Rect& other : ratherOff) hidden += AreaWithin(glove, other) * kUnnamedWeight;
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
