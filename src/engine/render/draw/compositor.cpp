#include "engine/render/draw/compositor.h"

#include "engine/render/draw/parallel.h"
#include "engine/render/draw/pixel_lanes.h"
#include "engine/render/draw/texture.h"

namespace pan {
namespace {

using lanes::Pixels;

/// The frame is drawn in bands that stay in the processor's cache while everything is blended into them.
constexpr int kBandHeight = 48;
constexpr int kPixelsPerThread = 300'000;
constexpr int kMaxThreads = 6;
constexpr uint32_t kWhite = 0xffffffff;
constexpr int kFractionBits = 16;

/// The first pixel whose centre is at or beyond `edge`.
int FirstPixelFrom(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

/// Blends `count` pixels over `to`. `next(n)` gives the next `n` of them, which is four except at the end.
template <class Source>
void Blend(uint32_t* to, int count, uint32_t tint, Source next) {
  const lanes::Channels bytes = lanes::Unpack(Pixels{} + tint);
  const lanes::Channels weights{lanes::ToWeight(bytes.even), lanes::ToWeight(bytes.odd)};
  for (; count > 0; count -= lanes::kCount, to += lanes::kCount) {
    const int n = std::min(count, lanes::kCount);
    Pixels source = next(n);
    if (lanes::IsClear(source)) continue;
    if (tint != kWhite) source = lanes::Pack(lanes::Multiply(lanes::Unpack(source), weights));
    lanes::Store(to, lanes::Over(source, lanes::Load(to, n)), n);
  }
}

/// Reads a texture along a line with bilinear filtering; beyond its edges the outermost texels go on.
class Sampler {
 public:
  Sampler(const Bitmap& bitmap, Vec2 start, Vec2 step)
      : texels(bitmap.Row(0)),
        width(bitmap.Width()),
        lastX(((bitmap.Width() - 1) << kFractionBits) - 1),
        lastY(((bitmap.Height() - 1) << kFractionBits) - 1),
        x(ToFixed(start.x - 0.5f) + Pixels{0, 1, 2, 3} * ToFixed(step.x)),
        y(ToFixed(start.y - 0.5f) + Pixels{0, 1, 2, 3} * ToFixed(step.y)),
        strideX(ToFixed(step.x) * lanes::kCount),
        strideY(ToFixed(step.y) * lanes::kCount) {}

  /// The next four pixels.
  [[gnu::always_inline]] Pixels operator()(int) {
    const Pixels u = Clamp(std::exchange(x, x + strideX), lastX);
    const Pixels v = Clamp(std::exchange(y, y + strideY), lastY);
    const Pixels at = (v >> kFractionBits) * width + (u >> kFractionBits);
    const auto [aboveLeft, aboveRight] = lanes::GatherPairs(texels, at);
    const auto [belowLeft, belowRight] = lanes::GatherPairs(texels + width, at);
    if (lanes::IsClear(aboveLeft | aboveRight | belowLeft | belowRight)) return Pixels{};
    const lanes::Wide across = lanes::Spread(u >> 8 & 0xff);
    const lanes::Channels above = lanes::Mix(lanes::Unpack(aboveLeft), lanes::Unpack(aboveRight), across);
    const lanes::Channels below = lanes::Mix(lanes::Unpack(belowLeft), lanes::Unpack(belowRight), across);
    return lanes::Pack(lanes::Mix(above, below, lanes::Spread(v >> 8 & 0xff)));
  }

 private:
  /// Two's complement in an unsigned number, where running past the end merely wraps.
  static uint32_t ToFixed(float value) {
    constexpr float kLimit = 2 * Bitmap::kMaxSide;
    return static_cast<uint32_t>(static_cast<int64_t>(std::clamp(value, -kLimit, kLimit) * (1 << kFractionBits)));
  }

  static Pixels Clamp(Pixels fixed, int last) {
    const lanes::Ints positive = lanes::Ints(fixed) & (lanes::Ints(fixed) > 0);
    return Pixels(positive < last ? positive : last);
  }

  const uint32_t* texels;
  uint32_t width;
  /// Just short of the last column and row, so that there is always a neighbour to read.
  int lastX;
  int lastY;
  Pixels x;
  Pixels y;
  uint32_t strideX;
  uint32_t strideY;
};

/// Draws one item, a row at a time.
class ItemRaster {
 public:
  ItemRaster(const DrawItem& item, PixelSize frame) : item(item), tint(ToPixel(item.tint)), frameWidth(frame.width) {
    const Rect bounds = item.shape.Bounds();
    top = FirstPixelFrom(bounds.min.y);
    bottom = FirstPixelFrom(bounds.max.y);
    const Transform& map = item.pixelToTexel;
    const Vec2 whole{std::round(map.origin.x), std::round(map.origin.y)};
    aligned = map == Transform{.origin = whole};
  }

  void Draw(Bitmap& target, int bandTop, int bandBottom) const {
    for (int y = std::max(top, bandTop); y < std::min(bottom, bandBottom); ++y) {
      const auto [left, right] = Span(y);
      if (left >= right) continue;
      if (!item.texture) {
        FillRow(target.Row(y) + left, right - left);
      } else if (aligned) {
        CopyRow(target.Row(y), y, left, right);
      } else {
        const Vec2 start = item.pixelToTexel.Apply({left + 0.5f, y + 0.5f});
        Blend(target.Row(y) + left, right - left, tint, Sampler(item.texture->bitmap, start, item.pixelToTexel.xAxis));
      }
    }
  }

 private:
  /// Edges are always followed downwards, so two polygons that share one agree on it exactly.
  std::pair<int, int> Span(int y) const {
    const float centre = y + 0.5f;
    int left = frameWidth;
    int right = 0;
    Vec2 previous = item.shape.end()[-1];
    for (const Vec2 corner : item.shape) {
      const Vec2 upper = corner.y < previous.y ? corner : previous;
      const Vec2 lower = corner.y < previous.y ? previous : corner;
      previous = corner;
      if (centre < upper.y || centre >= lower.y) continue;
      const int x = FirstPixelFrom(Lerp(upper.x, lower.x, (centre - upper.y) / (lower.y - upper.y)));
      left = std::min(left, x);
      right = std::max(right, x);
    }
    return {std::max(left, 0), std::min(right, frameWidth)};
  }

  void FillRow(uint32_t* to, int count) const {
    Blend(to, count, kWhite, [color = Pixels{} + tint](int) { return color; });
  }

  /// One texel a pixel, which is how everything at rest is drawn.
  void CopyRow(uint32_t* to, int y, int left, int right) const {
    const int shift = static_cast<int>(item.pixelToTexel.origin.x);
    const int row = y + static_cast<int>(item.pixelToTexel.origin.y);
    if (row < 0 || row >= item.texture->bitmap.Height()) return;
    const Texture::Run run = item.texture->rows[row];
    const uint32_t* texels = item.texture->bitmap.Row(row);
    const auto put = [&](int start, int end, bool opaque) {
      start = std::max(start, left + shift);
      const int count = std::min(end, right + shift) - start;
      if (count <= 0) return;
      const uint32_t* from = texels + start;
      if (opaque && tint == kWhite) {
        std::copy_n(from, count, to + (start - shift));
      } else {
        Blend(to + (start - shift), count, tint,
              [from](int n) mutable { return lanes::Load(std::exchange(from, from + n), n); });
      }
    };
    put(run.start, run.opaqueStart, false);
    put(run.opaqueStart, run.opaqueEnd, true);
    put(run.opaqueEnd, run.end, false);
  }

  const DrawItem& item;
  uint32_t tint;
  int frameWidth;
  int top;
  int bottom;
  bool aligned;
};

}  // namespace

void Composite(const DrawList& list, Bitmap& target) {
  const auto [width, height] = list.size;
  if (PixelSize{target.Width(), target.Height()} != list.size) target = Bitmap(width, height);
  std::vector<ItemRaster> rasters;
  rasters.reserve(list.items.size());
  for (const DrawItem& item : list.items) rasters.emplace_back(item, list.size);

  const int bands = (height + kBandHeight - 1) / kBandHeight;
  ParallelFor(bands, std::min(target.Width() * target.Height() / kPixelsPerThread, kMaxThreads), [&](int band) {
    const int top = band * kBandHeight;
    const int bottom = std::min(top + kBandHeight, target.Height());
    std::fill(target.Row(top), target.Row(bottom), ToPixel(list.background));
    for (const ItemRaster& raster : rasters) raster.Draw(target, top, bottom);
  });
}

}  // namespace pan
