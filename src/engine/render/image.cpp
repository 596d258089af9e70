#include "engine/render/image.h"

#include <numbers>

#include "engine/render/draw/painter.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(Image, Component);
REGISTER_COMPONENT(Fill, Component);

namespace {

/// `size` scaled evenly around the centre of `area`, until it just fits in it or just covers it.
Rect Fitted(Vec2 size, const Rect& area, Fit fit) {
  const Vec2 ratio{area.Size().x / size.x, area.Size().y / size.y};
  const float scale = fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
  return Rect::Around(area.Centre(), size * scale);
}

/// Between two fractions of a turn, clockwise from the top and at most half a turn apart.
Polygon Wedge(const Rect& area, float from, float to) {
  const auto farOut = [&](float turn) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    return area.Centre() + Vec2{std::sin(angle), std::cos(angle)} * area.Size().Length();
  };
  return {area.Centre(), farOut(from), farOut((from + to) / 2), farOut(to)};
}

/// The convex pieces of the filled part of `area`.
std::vector<Polygon> FilledParts(Rect area, FillMode mode, float amount) {
  const Vec2 empty = area.Size() * (1 - amount);
  switch (mode) {
    case FillMode::Left: area.min.x += empty.x; break;
    case FillMode::Right: area.max.x -= empty.x; break;
    case FillMode::Up: area.max.y -= empty.y; break;
    case FillMode::Down: area.min.y += empty.y; break;
    case FillMode::Radial:
      if (amount <= 0.5f) return {Wedge(area, 0, amount)};
      return {Wedge(area, 0, 0.5f), Wedge(area, 0.5f, amount)};
  }
  return {area};
}

}  // namespace

std::optional<Rect> Image::ContentBox() const { return picture ? std::optional(Area()) : std::nullopt; }

bool Image::HasSize() const { return node.Size().x > 0 || node.Size().y > 0; }

Rect Image::Area() const {
  if (!HasSize()) return picture.Box();
  if (picture.Slice() || fit != Fit::Contain) return RectOr(picture.Size());
  // A node that gives only one side gets the other in proportion.
  const Vec2 own = node.Size();
  const Vec2 natural = picture.Size();
  return Fitted(natural, RectOr(natural * std::max(own.x / natural.x, own.y / natural.y)), fit);
}

void Image::Draw(const Painter& painter) const {
  if (!picture || !(fill > 0)) return;
  const Painter tinted = painter.WithTint(color);
  const Rect area = Area();
  if (fill >= 1) return DrawWhole(tinted, area);
  for (const Polygon& part : FilledParts(area, fillMode, fill)) DrawWhole(tinted.WithMask(part), area);
}

void Image::DrawWhole(const Painter& painter, const Rect& area) const {
  const PictureSource& source = *picture.Source();
  if (!HasSize()) return painter.Stretch(source, area);
  if (source.slice) return painter.NineSlice(source, area);
  if (fit == Fit::Tile) return painter.Tile(source, area);
  if (fit == Fit::Cover) return painter.WithMask(area).Stretch(source, Fitted(picture.Size(), area, fit));
  painter.Stretch(source, area);
}

void Fill::Draw(const Painter& painter) const { painter.WithTint(color).Fill(node.LocalRect()); }

}  // namespace pan
