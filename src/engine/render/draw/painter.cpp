#include "engine/render/draw/painter.h"

#include "engine/render/draw/texture.h"

namespace pan {
namespace {

/// Corners are put on a grid, as graphics cards do, so that neighbouring patches share their edges exactly.
constexpr float kSubpixel = 1.f / 64;
constexpr float kMaxTextureSide = 8192;
constexpr float kMaxTexturePixels = 16e6f;
/// How far a raster may be enlarged before the next size is taken: a springing button keeps the one it has.
constexpr float kOvershoot = 1.15f;
constexpr float kSmallestOctave = -2;
constexpr float kFaintest = 0.5f / 255;
constexpr float kSliceMargin = 1.5f;
constexpr int kMaxTiles = 10'000;

/// Octaves below the natural size, half octaves above it, where memory grows fast.
float SteppedZoom(float zoom) {
  const float octave = std::log2(zoom / kOvershoot);
  return std::exp2(octave > 0 ? std::ceil(octave * 2) / 2 : std::max(std::ceil(octave), kSmallestOctave));
}

/// Rounds up, so that pictures set side by side may overlap by a pixel but never leave a gap.
int WholePixels(float length) { return std::max(static_cast<int>(std::ceil(length - 0.01f)), 1); }

Vec2 SizeOf(const Texture& texture) { return {texture.bitmap.Width(), texture.bitmap.Height()}; }

/// An absurd transform can defeat the arithmetic of clipping; what comes of it is not drawn.
bool IsSound(const DrawItem& item, PixelSize frame) {
  const Rect allowed{Vec2::All(-1), {frame.width + 1, frame.height + 1}};
  return !item.shape.IsEmpty() && std::ranges::all_of(item.shape, [&](Vec2 corner) {
    return allowed.Contains(corner) && std::isfinite(item.pixelToTexel.Apply(corner).Length());
  });
}

/// One of the three slices of an axis: where it begins and ends on the plate, and in the texture.
struct Slice {
  float from;
  float to;
  float texelFrom;
  float texelTo;
};

/// `before` and `after` are the borders as fractions of the picture, which is `natural` pixels long on the plate.
std::array<Slice, 3> CutAxis(float before, float after, float natural, float length, float texels) {
  const float first = std::round(before * texels);
  const float last = std::min(std::round(after * texels), texels - first);
  const bool exact = std::abs(natural - texels) < 1;
  const float scale = std::min(exact ? 1 : natural / texels, length / std::max(first + last, 1.f));
  // Stretching would smear whatever filtering picks up from the borders, so the middle keeps clear of them.
  const float middle = texels - first - last;
  const float margin = length > texels * scale + 1 ? std::min(kSliceMargin, middle / 2) : 0;
  return {{{0, first * scale, 0, first},
           {first * scale, length - last * scale, first + (first > 0) * margin, texels - last - (last > 0) * margin},
           {length - last * scale, length, texels - last, texels}}};
}

/// Still and upright: what it draws is set on whole pixels.
bool OnTheGrid(const Painter::State& state) {
  const Transform& map = state.toPixels;
  return map.xAxis.y == 0 && map.yAxis.x == 0 && state.motion == Painter::Motion::Still;
}

}  // namespace

Painter Painter::WithMask(const Polygon& mask) const {
  Painter masked = *this;
  masked.state.clip = state.clip.Intersection(mask.Transformed(state.toPixels));
  return masked;
}

Painter Painter::WithTint(Color tint) const {
  Painter tinted = *this;
  tinted.state.tint = state.tint * tint;
  return tinted;
}

Painter Painter::WithAnimated(const Transform& inner) const {
  Painter animated = *this;
  animated.state.toPixels = state.toPixels * inner;
  animated.state.motion = Motion::Scaling;
  return animated;
}

// Still and upright, a fill is set on whole pixels as a picture is, so that pieces laid edge to edge (a veil around a
// light) meet exactly, neither overlapping by a part of a pixel nor leaving one part covered.
void Painter::Fill(const Rect& rect) const {
  if (!IsVisible(rect)) return;
  if (!OnTheGrid(state)) {
    Add({.shape = Polygon(rect).Transformed(state.toPixels)});
    return;
  }
  const Plate plate = PlateOf(rect);
  Add({.shape = Polygon(Rect{{}, plate.size}).Transformed(plate.toPixels)});
}

void Painter::Stretch(const PictureSource& picture, const Rect& rect) const {
  if (!IsVisible(rect)) return;
  const Plate plate = PlateOf(rect);
  // On the grid the raster takes the plate's own size, so that it ends where a neighbour on the grid begins.
  auto texture = OnTheGrid(state) ? Rasterise(picture, {plate.size.x / Scale().x, plate.size.y / Scale().y})
                                  : Rasterise(picture, rect.Size());
  const Vec2 texels = SizeOf(*texture);
  const Vec2 excess = texels - plate.size;
  const bool oneToOne = state.motion != Motion::Scaling && std::max(std::abs(excess.x), std::abs(excess.y)) <= 1;
  AddPatch(plate, {{}, oneToOne ? texels : plate.size}, std::move(texture), {{}, texels});
}

void Painter::NineSlice(const PictureSource& picture, const Rect& rect) const {
  if (!IsVisible(rect)) return;
  const Vec2 size = picture.box.Size();
  const Insets borders = picture.slice.value_or(Insets{});
  const auto texture = Rasterise(picture, size);
  const Vec2 texels = SizeOf(*texture);
  // Borders that do not fit shrink along both axes, so that round corners stay round.
  const Vec2 needed{std::max(borders.left + borders.right, 1.f), std::max(borders.top + borders.bottom, 1.f)};
  const float squeeze = std::min({1.f, rect.Size().x / needed.x, rect.Size().y / needed.y});
  const Vec2 natural = size * Scale() * squeeze;
  const Plate plate = PlateOf(rect);
  const auto columns = CutAxis(borders.left / size.x, borders.right / size.x, natural.x, plate.size.x, texels.x);
  const auto rows = CutAxis(borders.top / size.y, borders.bottom / size.y, natural.y, plate.size.y, texels.y);
  for (const Slice& y : rows) {
    for (const Slice& x : columns) {
      AddPatch(plate, {{x.from, y.from}, {x.to, y.to}}, texture, {{x.texelFrom, y.texelFrom}, {x.texelTo, y.texelTo}});
    }
  }
}

void Painter::Tile(const PictureSource& picture, const Rect& rect) const {
  if (!IsVisible(rect)) return;
  const auto texture = Rasterise(picture, picture.box.Size());
  const Plate plate = PlateOf(rect);
  const Vec2 step = picture.box.Size() * Scale();
  if (plate.size.x / step.x * plate.size.y / step.y > kMaxTiles) return;
  const Painter masked = WithMask(rect);
  for (float y = 0; y < plate.size.y; y += step.y) {
    for (float x = 0; x < plate.size.x; x += step.x) {
      masked.AddPatch(plate, {{x, y}, Vec2{x, y} + step}, texture, {{}, SizeOf(*texture)});
    }
  }
}

Vec2 Painter::Scale() const { return {state.toPixels.xAxis.Length(), state.toPixels.yAxis.Length()}; }

bool Painter::IsVisible(const Rect& rect) const {
  if (state.tint.a < kFaintest || rect.IsEmpty() || state.clip.IsEmpty()) return false;
  const Rect bounds = state.toPixels.Bounds(rect);
  return std::isnormal(state.toPixels.Determinant()) && std::isfinite(bounds.Size().Length()) &&
         !bounds.Intersection(state.clip.Bounds()).IsEmpty();
}

Painter::Plate Painter::PlateOf(const Rect& rect) const {
  const Transform& map = state.toPixels;
  const Vec2 scale = Scale();
  const Vec2 corner = map.Apply({rect.min.x, rect.max.y});
  if (!OnTheGrid(state)) {
    return {{map.xAxis / scale.x, -map.yAxis / scale.y, corner}, rect.Size() * scale};
  }
  const auto round = [](Vec2 point) { return Vec2{std::round(point.x), std::round(point.y)}; };
  const Vec2 diagonal = round(map.Apply({rect.max.x, rect.min.y})) - round(corner);
  return {{{std::copysign(1.f, map.xAxis.x), 0}, {0, std::copysign(1.f, -map.yAxis.y)}, round(corner)},
          {std::abs(diagonal.x), std::abs(diagonal.y)}};
}

std::shared_ptr<const Texture> Painter::Rasterise(const PictureSource& picture, Vec2 size) const {
  Vec2 pixels = size * Scale();
  if (state.motion == Motion::Scaling) {
    const Vec2 natural = picture.box.Size() * pixelsPerUnit;
    pixels = natural * Vec2{SteppedZoom(pixels.x / natural.x), SteppedZoom(pixels.y / natural.y)};
  }
  pixels *= std::min(
      {1.f, kMaxTextureSide / std::max(pixels.x, pixels.y), std::sqrt(kMaxTexturePixels / (pixels.x * pixels.y))});
  return textures->Get(picture, picture.Resolution({WholePixels(pixels.x), WholePixels(pixels.y)}), state.grey);
}

void Painter::AddPatch(const Plate& plate, const Rect& area, std::shared_ptr<const Texture> texture,
                       const Rect& texels) const {
  if (area.IsEmpty()) return;
  const Vec2 ratio{texels.Size().x / area.Size().x, texels.Size().y / area.Size().y};
  const Transform plateToTexel{{ratio.x, 0}, {0, ratio.y}, texels.min - area.min * ratio};
  Add({.shape = Polygon(area).Transformed(plate.toPixels),
       .texture = std::move(texture),
       .pixelToTexel = plateToTexel * plate.toPixels.Inverse()});
}

void Painter::Add(DrawItem item) const {
  item.shape = item.shape.Intersection(state.clip).Rounded(kSubpixel);
  item.tint = Greyed(state.tint, state.grey);
  if (IsSound(item, list->size)) list->items.push_back(std::move(item));
}

}  // namespace pan
