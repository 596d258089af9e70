#include "engine/render/renderer.h"

#include "engine/render/draw/compositor.h"
#include "engine/render/drawable.h"
#include "engine/scene/screen.h"
#include "engine/scene/stacking.h"
#include "engine/time/time.h"

namespace pan {
namespace {

constexpr size_t kLeastTextureBytes = 48 << 20;
constexpr size_t kScreensOfTexture = 8;

size_t TextureBudget() {
  const auto screenBytes = static_cast<size_t>(Screen::Pixels().x * Screen::Pixels().y) * sizeof(uint32_t);
  return std::max(kLeastTextureBytes, kScreensOfTexture * screenBytes);
}

PixelSize ToPixelSize(Vec2 size) {
  const auto side = [](float length) { return static_cast<int>(std::fmin(std::round(length), Bitmap::kMaxSide)); };
  return {side(size.x), side(size.y)};
}

Rect BoundsOf(const std::vector<StackedNode>& stack, const Transform& fromWorld) {
  std::optional<Rect> all;
  for (const StackedNode& entry : stack) {
    const Rect rect = (fromWorld * entry.transform).Bounds(entry.node->ContentRect());
    if (rect.IsEmpty()) continue;
    const Rect known = all.value_or(rect);
    all = Rect{{std::min(known.min.x, rect.min.x), std::min(known.min.y, rect.min.y)},
               {std::max(known.max.x, rect.max.x), std::max(known.max.y, rect.max.y)}};
  }
  return all.value_or(Rect());
}

/// In a window, something that moves or fades slowly is drawn again only once it has gone this far from where and how
/// it was last drawn, which gives each slow mover the pace that it needs: a cloud that drifts a few pixels a second is
/// drawn a few times a second, a still one not at all.
constexpr float kHeldMotionPixels = 0.5f;
constexpr float kHeldTint = 1.5f / 255;
/// Past that, it is drawn again on the next beat that the slow movers share, so that they change on the same frames,
/// unless it has gone this far already: a fast one is drawn every frame.
constexpr float kCatchUpPixels = 3;
constexpr float kCatchUpTint = 16.f / 255;
constexpr float kHeldPace = 20;
/// Half a second without a pose, at the frame rate of a window.
constexpr int64_t kRestFrames = 30;

/// How far, in pixels, the farthest corner of `rect` lies between one placement and the other.
float Distance(const Rect& rect, const Transform& from, const Transform& to) {
  float farthest = (from.origin - to.origin).Length();
  for (const Vec2 corner : {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
    farthest = std::max(farthest, (from.Apply(corner) - to.Apply(corner)).Length());
  }
  return farthest;
}

/// The largest difference of one channel.
float Difference(Color a, Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

Bitmap ToBitmap(const DrawList& list) {
  Bitmap bitmap;
  Composite(list, bitmap);
  return bitmap;
}

}  // namespace

DrawList Renderer::NextFrame() {
  ++frame;
  // A window at rest builds a frame only on a beat, some steps after the last.
  stepsSinceLastFrame = std::max<int64_t>(Time::Frame() - std::exchange(lastFrameStep, Time::Frame()), 1);
  return Draw(StackingOrder(), ScreenView(false));
}

Bitmap Renderer::Screenshot() { return ToBitmap(Draw(StackingOrder(), ScreenView(true))); }

Bitmap Renderer::Capture(Node& root, float pixelsPerUnit) {
  const std::vector<StackedNode> stack = StackingOrder(root);
  const Transform fromWorld = root.WorldTransform().Inverse();
  const Rect area = root.LocalRect().IsEmpty() ? BoundsOf(stack, fromWorld) : root.LocalRect();
  if (area.IsEmpty() || !(pixelsPerUnit > 0)) throw Error("{} has nothing to capture", root.Path());
  const Transform toPixels{{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, Vec2{-area.min.x, area.max.y} * pixelsPerUnit};
  return ToBitmap(Draw(stack, {.size = ToPixelSize(area.Size() * pixelsPerUnit),
                               .worldToPixels = toPixels * fromWorld,
                               .pixelsPerUnit = pixelsPerUnit,
                               .background = Color().WithAlpha(0)}));
}

Renderer::View Renderer::ScreenView(bool still) {
  return {ToPixelSize(Screen::Pixels()), Screen::ToPixels(), Screen::PixelsPerUnit(), kBackground, still};
}

DrawList Renderer::Draw(const std::vector<StackedNode>& stack, const View& view) {
  DrawList list{view.size, view.background};
  // A frame is much like the last.
  list.items.reserve(lastItemCount);
  const Polygon whole(Rect{{}, {view.size.width, view.size.height}});
  bool changing = false;
  for (const StackedNode& entry : stack) {
    if (entry.tint.a <= 0) continue;
    Painter::State state{view.worldToPixels * entry.transform, whole, entry.tint, Clamp01(entry.grey)};
    if (entry.clip) state.clip = whole.Intersection(Polygon(*entry.clip).Transformed(view.worldToPixels));
    for (const auto& component : entry.node->Components()) {
      auto* drawable = dynamic_cast<Drawable*>(component.get());
      if (!drawable || !drawable->IsEnabled()) continue;
      const size_t first = list.items.size();
      const Drawable::Sighting before = drawable->lastSeen;
      const bool fast = !view.still && Track(*drawable, state);
      Guarded([&] { drawable->Draw(Painter(list, textures, view.pixelsPerUnit, state)); });
      if (!view.still) {
        const bool moved = state.toPixels != before.drawnTransform || state.tint != before.drawnTint;
        const bool inside = ChangedInside(*drawable, list, first, moved);
        // What is out of sight, now and in the last frame, changes nothing on the screen.
        const bool seen = list.items.size() > first || before.items != 0;
        changing |= seen && (fast || inside);
      }
      // Another drawable of the node may be held elsewhere.
      state.toPixels = view.worldToPixels * entry.transform;
      state.tint = entry.tint;
    }
  }
  textures.FinishFrame(TextureBudget());
  lastItemCount = list.items.size();
  if (!view.still) settled = !changing;
  return list;
}

bool Renderer::ChangedInside(Drawable& drawable, const DrawList& list, size_t first, bool moved) const {
  size_t hash = list.items.size() - first;
  const auto mix = [&](float value) { hash = hash * 1'000'003 ^ std::hash<float>()(value); };
  for (size_t i = first; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    hash = hash * 1'000'003 ^ std::hash<const void*>()(item.texture.get());
    for (const Vec2 corner : item.shape) {
      mix(corner.x);
      mix(corner.y);
    }
    for (const float channel : {item.tint.r, item.tint.g, item.tint.b, item.tint.a}) mix(channel);
  }
  const bool changed = std::exchange(drawable.lastSeen.items, hash) != hash;
  // A move or fade changes the items too; that it let go on the beat, or went on, `Track` tells.
  return changed && !moved && !drawable.ChangesOnlyOnBeats();
}

bool Renderer::Track(Drawable& drawable, Painter::State& state) const {
  const Vec2 size = drawable.node.Size();
  const Transform now = state.toPixels;
  const Drawable::Sighting last = std::exchange(drawable.lastSeen, {frame, now, size, state.tint});
  Drawable::Sighting& seen = drawable.lastSeen;
  seen.drawnTransform = now;
  seen.drawnTint = state.tint;
  seen.items = last.items;
  state.motion = Painter::Motion::Still;
  // Appeared: what it does next is not known.
  if (last.frame != frame - 1) return true;
  const bool turnsOrGrows = last.transform.xAxis != now.xAxis || last.transform.yAxis != now.yAxis || last.size != size;
  const Painter::Motion motion = turnsOrGrows                          ? Painter::Motion::Scaling
                                 : last.transform.origin == now.origin ? Painter::Motion::Still
                                                                       : Painter::Motion::Moving;
  const bool paced = Time::IsPaced();
  // Something posed on beats stands still between them; it comes to rest only once its beats have stopped, or its
  // raster and its placement would change twice for every pose.
  const bool resting = !paced || frame - last.movedFrame > kRestFrames;
  const bool moved = motion != Painter::Motion::Still;
  state.motion = moved || resting ? motion : last.motion;
  seen.motion = state.motion;
  seen.movedFrame = moved ? frame : last.movedFrame;
  if (!paced) return true;
  // What comes to rest is drawn where it rests.
  if (moved || !resting) {
    const float distance = Distance(drawable.node.ContentRect(), last.drawnTransform, now);
    if (distance < kHeldMotionPixels || (distance < kCatchUpPixels && !Time::OnBeat(kHeldPace, Clock::Real))) {
      state.toPixels = last.drawnTransform;
    }
  }
  if (state.tint != last.tint || !resting) {
    const float difference = Difference(state.tint, last.drawnTint);
    if (difference < kHeldTint || (difference < kCatchUpTint && !Time::OnBeat(kHeldPace, Clock::Real))) {
      state.tint = last.drawnTint;
    }
  }
  seen.drawnTransform = state.toPixels;
  seen.drawnTint = state.tint;
  // What moves or fades too fast to be held is drawn at the next step too.
  const auto steps = static_cast<float>(stepsSinceLastFrame);
  return last.size != size || Distance(drawable.node.ContentRect(), last.transform, now) >= kCatchUpPixels * steps ||
         Difference(seen.tint, last.tint) >= kCatchUpTint * steps;
}

}  // namespace pan
