#include "engine/render/draw/compositor.h"

#include "engine/render/draw/parallel.h"
#include "engine/render/draw/pixel_lanes.h"
#include "engine/render/draw/texture.h"

namespace pan {
namespace {

using lanes::Pixels;

/// The frame is drawn in bands that stay in the processor's cache while everything is blended into them.
constexpr int kBandHeight = 48;
constexpr int kPixelsPerThread = 500'000;
constexpr int kMaxThreads = 6;
constexpr uint32_t kWhite = 0xffffffff;
constexpr int kFractionBits = 16;

/// The first pixel whose centre is at or beyond `edge`.
int FirstPixelFrom(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

/// Blends `count` pixels over `to`; `fetch(i, n)` gives the `n` of them that start at `i`.
template <class Fetch>
void Blend(uint32_t* to, int count, uint32_t tint, const Fetch& fetch) {
  const lanes::Channels bytes = lanes::Unpack(Pixels{} + tint);
  const lanes::Channels weights{lanes::ToWeight(bytes.even), lanes::ToWeight(bytes.odd)};
  const auto tinted = [&](Pixels source) {
    return tint == kWhite ? source : lanes::Pack(lanes::Multiply(lanes::Unpack(source), weights));
  };
  int i = 0;
  for (; i + lanes::kCount <= count; i += lanes::kCount) {
    lanes::Store(to + i, lanes::Over(tinted(fetch(i, lanes::kCount)), lanes::Load(to + i)));
  }
  for (; i < count; ++i) to[i] = lanes::Over(tinted(fetch(i, 1)), Pixels{to[i]})[0];
}

/// Reads a texture along a line with bilinear filtering; beyond its edges the outermost texels go on.
class Sampler {
 public:
  Sampler(const Bitmap& bitmap, Vec2 start, Vec2 step)
      : texels(bitmap.Row(0)),
        width(bitmap.Width()),
        height(bitmap.Height()),
        u(ToFixed(start.x - 0.5f)),
        v(ToFixed(start.y - 0.5f)),
        du(ToFixed(step.x)),
        dv(ToFixed(step.y)) {}

  Pixels operator()(int first, int) const {
    const Pixels steps = Pixels{0, 1, 2, 3} + static_cast<uint32_t>(first);
    const Pixels x = Clamp(u + steps * du, width);
    const Pixels y = Clamp(v + steps * dv, height);
    const Pixels column = x >> kFractionBits;
    const Pixels row = y >> kFractionBits;
    const Pixels above = row * width + column;
    const Pixels right = Pixels(column + 1 < width) & 1;
    const Pixels below = above + (Pixels(row + 1 < height) & width);
    const lanes::Wide across = lanes::Spread(x >> 8 & 0xff);
    return lanes::Pack(lanes::Mix(lanes::Mix(Gather(above), Gather(above + right), across),
                                  lanes::Mix(Gather(below), Gather(below + right), across),
                                  lanes::Spread(y >> 8 & 0xff)));
  }

 private:
  /// Two's complement in an unsigned number, where running past the end merely wraps.
  static uint32_t ToFixed(float value) { return static_cast<uint32_t>(std::lrint(value * (1 << kFractionBits))); }

  static Pixels Clamp(Pixels fixed, uint32_t size) {
    const lanes::Ints last = lanes::Ints{} + static_cast<int>((size - 1) << kFractionBits);
    const lanes::Ints positive = lanes::Ints(fixed) & (lanes::Ints(fixed) > 0);
    return Pixels(positive < last ? positive : last);
  }

  lanes::Channels Gather(Pixels at) const {
    return lanes::Unpack(Pixels{texels[at[0]], texels[at[1]], texels[at[2]], texels[at[3]]});
  }

  const uint32_t* texels;
  uint32_t width, height;
  uint32_t u, v;
  uint32_t du, dv;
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
    Blend(to, count, kWhite, [color = Pixels{} + tint](int, int) { return color; });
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
              [from](int i, int n) { return n == 1 ? Pixels{from[i]} : lanes::Load(from + i); });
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
