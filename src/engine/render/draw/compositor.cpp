#include "engine/render/draw/compositor.h"

#include <bit>
#include <unordered_map>

#include "engine/render/draw/parallel.h"
#include "engine/render/draw/pixel_lanes.h"
#include "engine/render/draw/texture.h"

namespace pan {
namespace {

using lanes::Pixels;

/// The frame is drawn in bands that stay in the processor's cache while everything is blended into them.
constexpr int kBandHeight = 48;
constexpr int kPixelsPerThread = 300'000;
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
        strideY(ToFixed(step.y) * lanes::kCount),
        step(step) {}

  /// Passes over `count` pixels. The sums wrap exactly as stepping does, so a row drawn from part-way along matches
  /// the same row drawn whole.
  void Skip(int count) {
    x += ToFixed(step.x) * static_cast<uint32_t>(count);
    y += ToFixed(step.y) * static_cast<uint32_t>(count);
  }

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
  Vec2 step;
};

/// Draws one item, a row at a time.
class ItemRaster {
 public:
  ItemRaster(const DrawItem& item, PixelSize frame) : item(item), tint(ToPixel(item.tint)), frameWidth(frame.width) {
    const Rect bounds = item.shape.Bounds();
    top = FirstPixelFrom(bounds.min.y);
    bottom = FirstPixelFrom(bounds.max.y);
    left = FirstPixelFrom(bounds.min.x);
    right = FirstPixelFrom(bounds.max.x);
    const Transform& map = item.pixelToTexel;
    const Vec2 whole{std::round(map.origin.x), std::round(map.origin.y)};
    aligned = map == Transform{.origin = whole};
  }

  /// Draws the part of the item that lies in `box`.
  void Draw(Bitmap& target, const PixelBox& box) const {
    if (right <= box.left || left >= box.right) return;
    for (int y = std::max(top, box.top); y < std::min(bottom, box.bottom); ++y) {
      const auto [from, to] = Span(y);
      const int start = std::max(from, box.left);
      const int end = std::min(to, box.right);
      if (start >= end) continue;
      if (!item.texture) {
        FillRow(target.Row(y) + start, end - start);
      } else if (aligned) {
        CopyRow(target.Row(y), y, start, end);
      } else {
        // Sampled from the row's own start, so that the pixels do not depend on where the box cuts it.
        Sampler sampler(item.texture->bitmap, item.pixelToTexel.Apply({from + 0.5f, y + 0.5f}),
                        item.pixelToTexel.xAxis);
        sampler.Skip(start - from);
        Blend(target.Row(y) + start, end - start, tint, sampler);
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
  int left;
  int right;
  bool aligned;
};

/// The pixels whose centres may lie in the item, with one more all round to spare.
PixelBox Cover(const DrawItem& item, PixelSize frame) {
  const Rect bounds = item.shape.Bounds();
  return {std::max(FirstPixelFrom(bounds.min.x) - 1, 0), std::max(FirstPixelFrom(bounds.min.y) - 1, 0),
          std::min(FirstPixelFrom(bounds.max.x) + 1, frame.width),
          std::min(FirstPixelFrom(bounds.max.y) + 1, frame.height)};
}

/// Draws `boxes` of `target` again from the list's items in [begin, end), over `under` where there is one and over
/// the background otherwise, each box on one thread, with up to `threads` at once.
void Redraw(const DrawList& list, size_t begin, size_t end, const Bitmap* under, Bitmap& target,
            const std::vector<PixelBox>& boxes, int threads = Compositor::kMostThreads) {
  std::vector<ItemRaster> rasters;
  rasters.reserve(end - begin);
  for (size_t i = begin; i < end; ++i) rasters.emplace_back(list.items.at(i), list.size);
  int area = 0;
  for (const PixelBox& box : boxes) area += box.Area();
  const uint32_t background = ToPixel(list.background);
  ParallelFor(static_cast<int>(boxes.size()), std::min((area + kPixelsPerThread - 1) / kPixelsPerThread, threads),
              [&](int index) {
                const PixelBox& box = boxes[index];
                for (int y = box.top; y < box.bottom; ++y) {
                  if (under) {
                    std::copy(under->Row(y) + box.left, under->Row(y) + box.right, target.Row(y) + box.left);
                  } else {
                    std::fill(target.Row(y) + box.left, target.Row(y) + box.right, background);
                  }
                }
                for (const ItemRaster& raster : rasters) raster.Draw(target, box);
              });
}

void Redraw(const DrawList& list, Bitmap& target, const std::vector<PixelBox>& boxes,
            int threads = Compositor::kMostThreads) {
  Redraw(list, 0, list.items.size(), nullptr, target, boxes, threads);
}

/// The whole frame in bands that stay in the processor's cache while everything is blended into them.
std::vector<PixelBox> WholeFrame(PixelSize size) {
  std::vector<PixelBox> bands;
  for (int top = 0; top < size.height; top += kBandHeight) {
    bands.push_back({0, top, size.width, std::min(top + kBandHeight, size.height)});
  }
  return bands;
}

size_t Hash(const DrawItem& item) {
  const Rect bounds = item.shape.Bounds();
  const auto bits = [](float value) { return static_cast<size_t>(std::bit_cast<uint32_t>(value)); };
  size_t hash = std::hash<const void*>()(item.texture.get());
  for (const float value : {bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y, item.tint.r, item.tint.a}) {
    hash = hash * 1'000'003 ^ bits(value);
  }
  return hash;
}

PixelBox Union(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

/// Within each band of rows, boxes that overlap or nearly meet across are drawn as one.
void JoinWithinBands(std::vector<std::vector<PixelBox>>& bands, std::vector<PixelBox>& joined) {
  constexpr int kGapWorthKeeping = 32;
  for (std::vector<PixelBox>& boxes : bands) {
    std::ranges::sort(boxes, {}, &PixelBox::left);
    for (size_t i = 0; i < boxes.size(); ++i) {
      if (i == 0 || boxes[i].left > joined.back().right + kGapWorthKeeping) {
        joined.push_back(boxes[i]);
      } else {
        joined.back() = Union(joined.back(), boxes[i]);
      }
    }
  }
}

/// Where a new list differs from the last: by band of rows, the boxes of the items that are not in both lists in the
/// same order, and those of such items that lie below the backdrop. An item that another has passed counts as changed,
/// so that what lies under and over it is drawn again.
struct Changes {
  std::vector<std::vector<PixelBox>> bands;
  std::vector<std::vector<PixelBox>> backdropBands;
  /// The index in the new list and the area of each item drawn again there.
  std::vector<std::pair<size_t, int>> redrawn;
  /// For each index of the last list, and for its size, where that depth lies in the new one: the item's index there
  /// when it is in both, and otherwise the index just above the last item in both that stood below it.
  std::vector<size_t> depthNow;
  /// How many of the new list's first items lie below the backdrop: those that stand, among the items in both lists,
  /// below the last list's first `backdrop`, and what appeared among them. Outside `backdropBands`, they give the
  /// pixels that the backdrop holds.
  size_t backdrop = 0;
};

/// An opaque, upright rectangle, and the pixels whose centres lie in it.
struct OpaqueCover {
  size_t index;
  PixelBox pixels;
};

/// The part of `box` that the cover's item hides whatever lies below it, as one box: empty unless its colour or the
/// texels that it reads there are opaque.
PixelBox HiddenBy(const DrawItem& item, const PixelBox& covered, const PixelBox& box) {
  const PixelBox hidden{std::max(box.left, covered.left), std::max(box.top, covered.top),
                        std::min(box.right, covered.right), std::min(box.bottom, covered.bottom)};
  if (hidden.IsEmpty() || !item.texture) return hidden;
  const Transform& map = item.pixelToTexel;
  if (map.xAxis.y != 0 || map.yAxis.x != 0) return {};
  // Filtering reads the texel beyond, and the edge rows and columns go on beyond the texture.
  const Vec2 from = map.Apply({hidden.left + 0.5f, hidden.top + 0.5f});
  const Vec2 to = map.Apply({hidden.right - 0.5f, hidden.bottom - 0.5f});
  const Bitmap& texels = item.texture->bitmap;
  const auto reach = [](float a, float b, int side) {
    return std::pair{std::clamp(static_cast<int>(std::floor(std::min(a, b) - 0.5f)), 0, side - 1),
                     std::clamp(static_cast<int>(std::floor(std::max(a, b) - 0.5f)) + 2, 1, side)};
  };
  const auto [left, right] = reach(from.x, to.x, texels.Width());
  const auto [top, bottom] = reach(from.y, to.y, texels.Height());
  for (int row = top; row < bottom; ++row) {
    const Texture::Run& run = item.texture->rows[row];
    if (run.opaqueStart > left || run.opaqueEnd < right) return {};
  }
  return hidden;
}

/// `box` without `hole`, which lies inside it, in up to four boxes.
void AddAround(const PixelBox& box, const PixelBox& hole, std::vector<PixelBox>& to) {
  const PixelBox parts[] = {{box.left, box.top, box.right, hole.top},
                            {box.left, hole.bottom, box.right, box.bottom},
                            {box.left, hole.top, hole.left, hole.bottom},
                            {hole.right, hole.top, box.right, hole.bottom}};
  for (const PixelBox& part : parts) {
    if (!part.IsEmpty()) to.push_back(part);
  }
}

Changes FindChanges(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after, PixelSize frame,
                    size_t backdrop) {
  const size_t bandCount = (frame.height + kBandHeight - 1) / kBandHeight;
  Changes changes{.bands = std::vector<std::vector<PixelBox>>(bandCount),
                  .backdropBands = std::vector<std::vector<PixelBox>>(backdrop > 0 ? bandCount : 0)};
  // The items drawn again: from the new list, or else from the last, with their index there.
  std::vector<std::pair<bool, size_t>> redrawn;
  const auto addAfter = [&](size_t index) {
    changes.redrawn.emplace_back(index, Cover(after[index], frame).Area());
    redrawn.emplace_back(true, index);
  };
  const auto addBefore = [&](size_t index) { redrawn.emplace_back(false, index); };
  size_t first = 0;
  size_t endBefore = before.size();
  size_t endAfter = after.size();
  while (first < endBefore && first < endAfter && before[first] == after[first]) ++first;
  while (endBefore > first && endAfter > first && before[endBefore - 1] == after[endAfter - 1]) {
    --endBefore;
    --endAfter;
  }
  // Where each item of the new list that is in both, in the same order, stood in the last; -1 for the others.
  std::vector<ptrdiff_t> lastIndex(after.size(), -1);
  for (size_t i = 0; i < first; ++i) lastIndex[i] = static_cast<ptrdiff_t>(i);
  for (size_t i = endAfter; i < after.size(); ++i) lastIndex[i] = static_cast<ptrdiff_t>(i - endAfter + endBefore);
  std::unordered_multimap<size_t, size_t> unmatched;
  for (size_t i = first; i < endBefore; ++i) unmatched.emplace(Hash(before[i]), i);
  size_t lastMatched = 0;
  bool matchedAny = false;
  for (size_t i = first; i < endAfter; ++i) {
    const auto [from, to] = unmatched.equal_range(Hash(after[i]));
    // Of equal items, the earliest is the one most likely to keep its order.
    auto match = to;
    for (auto entry = from; entry != to; ++entry) {
      if (before[entry->second] == after[i] && (match == to || entry->second < match->second)) match = entry;
    }
    if (match == to) {
      addAfter(i);
      continue;
    }
    const size_t index = match->second;
    unmatched.erase(match);
    if (matchedAny && index < lastMatched) {
      // Where it was, too, which may be in the backdrop while it is now above it.
      addAfter(i);
      addBefore(index);
    } else {
      lastMatched = index;
      matchedAny = true;
      lastIndex[i] = static_cast<ptrdiff_t>(index);
    }
  }
  for (const auto& [hash, index] : unmatched) addBefore(index);
  changes.depthNow.reserve(before.size() + 1);
  size_t depth = 0;
  for (size_t i = 0; i < after.size(); ++i) {
    if (lastIndex[i] < 0) continue;
    changes.depthNow.resize(static_cast<size_t>(lastIndex[i]), depth);
    changes.depthNow.push_back(i);
    depth = i + 1;
  }
  changes.depthNow.resize(before.size() + 1, depth);
  // The items in both lists keep their order, so those from below the backdrop come first; what appeared just above
  // the last of them is taken to lie above it.
  for (size_t i = after.size(); i-- > 0 && changes.backdrop == 0;) {
    if (lastIndex[i] >= 0 && static_cast<size_t>(lastIndex[i]) < backdrop) changes.backdrop = i + 1;
  }

  // What an unchanged opaque item hides in both frames, above a change in both, need not be drawn again; the backdrop
  // is drawn whole in its boxes, since what hides it now may move away.
  std::vector<OpaqueCover> covers;
  for (size_t i = after.size(); i-- > 0;) {
    const DrawItem& item = after[i];
    if (lastIndex[i] < 0 || item.tint.a < 1 || !item.shape.IsUprightRectangle()) continue;
    const Rect bounds = item.shape.Bounds();
    covers.push_back({i,
                      {FirstPixelFrom(bounds.min.x), FirstPixelFrom(bounds.min.y), FirstPixelFrom(bounds.max.x),
                       FirstPixelFrom(bounds.max.y)}});
  }
  std::vector<PixelBox> pieces;
  std::vector<PixelBox> next;
  for (const auto& [isNew, index] : redrawn) {
    const DrawItem& item = isNew ? after[index] : before[index];
    const PixelBox box = Cover(item, frame);
    if (box.IsEmpty()) continue;
    const bool inBackdrop = index < (isNew ? changes.backdrop : backdrop);
    pieces.assign({box});
    for (const auto& [cover, covered] : covers) {
      if (isNew ? cover <= index : lastIndex[cover] <= static_cast<ptrdiff_t>(index)) break;
      if (covered.right <= box.left || covered.left >= box.right || covered.bottom <= box.top ||
          covered.top >= box.bottom) {
        continue;
      }
      next.clear();
      for (const PixelBox& piece : pieces) {
        const PixelBox hidden = HiddenBy(after[cover], covered, piece);
        hidden.IsEmpty() ? next.push_back(piece) : AddAround(piece, hidden, next);
      }
      pieces.swap(next);
      if (pieces.empty()) break;
    }
    const auto addToBands = [&](const PixelBox& part, std::vector<std::vector<PixelBox>>& bands) {
      for (int band = part.top / kBandHeight; band * kBandHeight < part.bottom; ++band) {
        bands[band].push_back({part.left, std::max(part.top, band * kBandHeight), part.right,
                               std::min(part.bottom, (band + 1) * kBandHeight)});
      }
    };
    for (const PixelBox& piece : pieces) addToBands(piece, changes.bands);
    if (inBackdrop) addToBands(box, changes.backdropBands);
  }
  return changes;
}

}  // namespace

void Composite(const DrawList& list, Bitmap& target) {
  const auto [width, height] = list.size;
  if (PixelSize{target.Width(), target.Height()} != list.size) target = Bitmap(width, height);
  Redraw(list, target, WholeFrame(list.size));
}

void Compositor::Forget() { known = false; }

const std::vector<PixelBox>& Compositor::Draw(DrawList list, int threads) {
  changed.clear();
  const auto [width, height] = list.size;
  if (!known || list.size != last.size || list.background != last.background) {
    if (PixelSize{frame.Width(), frame.Height()} != list.size) frame = Bitmap(width, height);
    changed = WholeFrame(list.size);
    DropBackdrop();
    Redraw(list, frame, changed);
    last = std::move(list);
    known = true;
    return changed;
  }
  Changes changes = FindChanges(last.items, list.items, list.size, backdropItems);
  FollowDepths(changes.depthNow);
  JoinWithinBands(changes.bands, changed);
  if (backdropItems > 0 && changes.backdrop == 0) DropBackdrop();
  if (backdropItems > 0) {
    backdropItems = changes.backdrop;
    // Even where what hides it leaves the frame as it was, for it may move away.
    std::vector<PixelBox> under;
    JoinWithinBands(changes.backdropBands, under);
    if (!under.empty()) Redraw(list, 0, backdropItems, nullptr, backdrop, under, threads);
  }
  if (!changed.empty()) {
    if (backdropItems > 0) {
      Redraw(list, backdropItems, list.items.size(), &backdrop, frame, changed, threads);
    } else {
      Redraw(list, frame, changed, threads);
    }
    WatchForBackdrop(list, changes.redrawn);
  }
  last = std::move(list);
  return changed;
}

void Compositor::FollowDepths(const std::vector<size_t>& depthNow) {
  if (damageByItem.empty()) return;
  std::map<size_t, int64_t> moved;
  for (const auto& [index, area] : damageByItem) moved[depthNow.at(index)] += area;
  damageByItem = std::move(moved);
}

void Compositor::DropBackdrop() {
  if (backdropItems > 0) patience = backdropAge < 2 * patience ? std::min(patience * 2, kMostPatience) : kLeastPatience;
  backdropItems = 0;
  steadyFrames = 0;
  damageByItem.clear();
  damageUnderBackdrop = 0;
}

/// What lies below the items that change most is drawn once into a backdrop, and the changes are then drawn over a
/// copy of it rather than from the background up; what changes below it now and then is drawn into it again where it
/// changed, and it follows its items as others appear or vanish below them. The backdrop goes as deep as it can while
/// what changes below it makes a small share of the changed area, as counted over a number of changed frames, and is
/// dropped once what changes above it does. Each time that one had to be dropped soon after it was drawn, the next
/// waits for twice as many.
void Compositor::WatchForBackdrop(const DrawList& list, const std::vector<std::pair<size_t, int>>& redrawn) {
  constexpr int64_t kSmallShare = 10;
  ++backdropAge;
  for (const auto& [index, area] : redrawn) {
    damageByItem[index] += area;
    if (index < backdropItems) damageUnderBackdrop += area;
  }
  if (++steadyFrames < patience) return;
  int64_t total = 0;
  for (const auto& [index, area] : damageByItem) total += area;
  // What changes has moved below it, as when the things that changed most have gone.
  if (backdropItems > 0 && (total - damageUnderBackdrop) * kSmallShare < total) {
    DropBackdrop();
    return;
  }
  damageUnderBackdrop = 0;
  size_t deepest = list.items.size();
  int64_t below = 0;
  for (const auto& [index, area] : damageByItem) {
    below += area;
    if (below * kSmallShare > total) {
      deepest = index;
      break;
    }
  }
  steadyFrames = 0;
  damageByItem.clear();
  if (total == 0 || deepest <= backdropItems) return;
  backdropItems = deepest;
  backdropAge = 0;
  if (PixelSize{backdrop.Width(), backdrop.Height()} != list.size) backdrop = Bitmap(list.size.width, list.size.height);
  Redraw(list, 0, backdropItems, nullptr, backdrop, WholeFrame(list.size));
}

}  // namespace pan
