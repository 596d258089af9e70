#include "engine/render/renderer.h"

#include "engine/render/draw/compositor.h"
#include "engine/render/drawable.h"
#include "engine/scene/screen.h"
#include "engine/scene/stacking.h"

namespace pan {
namespace {

constexpr Color kBackground = Color::Rgb(0x2b1810);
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

Bitmap ToBitmap(const DrawList& list) {
  Bitmap bitmap;
  Composite(list, bitmap);
  return bitmap;
}

}  // namespace

DrawList Renderer::NextFrame() {
  ++frame;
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
  const Polygon whole(Rect{{}, {view.size.width, view.size.height}});
  for (const StackedNode& entry : stack) {
    if (entry.tint.a <= 0) continue;
    Painter::State state{view.worldToPixels * entry.transform, whole, entry.tint, Clamp01(entry.grey)};
    if (entry.clip) state.clip = whole.Intersection(Polygon(*entry.clip).Transformed(view.worldToPixels));
    for (const auto& component : entry.node->Components()) {
      auto* drawable = dynamic_cast<Drawable*>(component.get());
      if (!drawable || !drawable->IsEnabled()) continue;
      if (!view.still) state.motion = Track(*drawable, state.toPixels);
      Guarded([&] { drawable->Draw(Painter(list, textures, view.pixelsPerUnit, state)); });
    }
  }
  textures.FinishFrame(TextureBudget());
  return list;
}

Painter::Motion Renderer::Track(Drawable& drawable, const Transform& transform) const {
  const Vec2 size = drawable.node.Size();
  const Drawable::Sighting last = std::exchange(drawable.lastSeen, {frame, transform, size});
  if (last.frame != frame - 1) return Painter::Motion::Still;
  if (last.transform.xAxis != transform.xAxis || last.transform.yAxis != transform.yAxis || last.size != size) {
    return Painter::Motion::Scaling;
  }
  return last.transform.origin == transform.origin ? Painter::Motion::Still : Painter::Motion::Moving;
}

}  // namespace pan
