/*
 * Places a node's children in two steps: Measure collects their boxes, nested layouts first, and
 * Place asks the subclass's Cells for their room, sizes the frame and sets the positions.
 * LateUpdate measures each frame but places only when the boxes or the node's rectangle differ
 * from those last placed. A change of gap, padding or align alone is not noticed, so Arrange must
 * follow it. Y grows upwards, so cells run from the origin into negative y.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/registry.h"

namespace pan {
namespace {

Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

Rect Hanging(Vec2 topLeft, Vec2 size) { return {topLeft - Vec2{0, size.y}, topLeft + Vec2{size.x, 0}}; }

/// The bottom left corner of a box of that size, aligned in `room`.
Vec2 Aligned(const Rect& room, Vec2 size, Anchor align) { return room.min + (room.Size() - size) * align; }

Vec2 LargestOf(const auto& items) {
  Vec2 largest;
  for (const auto& item : items) largest = Max(largest, item.box.Size());
  return largest;
}

}  // namespace

REGISTER_COMPONENT(Layout, Component);
REGISTER_COMPONENT(Row, Layout);
REGISTER_COMPONENT(Column, Layout);
REGISTER_COMPONENT(Grid, Layout);

void Layout::Arrange() {
  Measure();
  Place();
}

void Layout::ArrangeOn(const Node& node) {
  if (const auto layout = node.Get<Layout>(); layout && layout->IsEnabled()) layout->LateUpdate();
}

void Layout::LateUpdate() {
  Measure();
  if (measured != placed || node.LocalRect() != placedIn) Place();
}

void Layout::Measure() {
  measured.clear();
  for (int i = 0; i < node.ChildCount(); ++i) {
    Node& child = node.Child(i);
    // A doomed child gives up its place at once, unless the whole node is doomed with it.
    if (!child.IsActiveSelf() || (child.IsDoomed() && !node.IsDoomed())) continue;
    ArrangeOn(child);
    const Rect box = child.ContentRect();
    const bool isScaled = useScale && child.scale != Vec2{1, 1};
    measured.push_back({&child, isScaled ? Transform::From({}, 0, child.scale).Bounds(box) : box});
  }
  if (reverse) std::ranges::reverse(measured);
}

void Layout::Place() {
  const std::vector<Rect> cells = Cells(measured);
  Vec2 content;
  for (const Rect& cell : cells) content = Max(content, {cell.max.x, -cell.min.y});
  frame = FrameFor(content);

  const Vec2 topLeft = Aligned(padding.Shrink(frame), content, align) + Vec2{0, content.y};
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto& [child, box] = measured[i];
    // The box lies around the child's pivot and a position counts from its anchor, so both offsets
    // come off.
    child->SetPosition(topLeft + Aligned(cells[i], box.Size(), align) - box.min - child->AnchorPoint());
  }
  placed = measured;
  // Read after FrameFor, which may have resized the node; otherwise that resize would cause
  // another placing next frame.
  placedIn = node.LocalRect();
}

Rect Layout::FrameFor(Vec2 content) {
  const Vec2 needed = content + Vec2{padding.left + padding.right, padding.top + padding.bottom};
  if (fit == Fit::Width || fit == Fit::Both) node.SetSize(node.size.WithX(needed.x));
  if (fit == Fit::Height || fit == Fit::Both) node.SetSize(node.size.WithY(needed.y));
  const Vec2 given = node.Size();
  const Vec2 size{given.x > 0 ? given.x : needed.x, given.y > 0 ? given.y : needed.y};
  return {-size * node.pivot, size - size * node.pivot};
}

std::vector<Rect> Row::Cells(const std::vector<Item>& items) const {
  const float height = LargestOf(items).y;
  std::vector<Rect> cells;
  float left = 0;
  for (const Item& item : items) {
    cells.push_back(Hanging({left, 0}, {item.box.Size().x, height}));
    left = cells.back().max.x + gap.x;
  }
  return cells;
}

std::vector<Rect> Column::Cells(const std::vector<Item>& items) const {
  const float width = LargestOf(items).x;
  std::vector<Rect> cells;
  float top = 0;
  for (const Item& item : items) {
    cells.push_back(Hanging({0, top}, {width, item.box.Size().y}));
    top = cells.back().min.y - gap.y;
  }
  return cells;
}

Vec2 Grid::CellSize(const std::vector<Item>& items) const { return cell == Vec2{} ? LargestOf(items) : cell; }

std::vector<Rect> Grid::Cells(const std::vector<Item>& items) const {
  const Vec2 size = CellSize(items);
  const Vec2 pitch = size + gap;
  const int count = static_cast<int>(items.size());
  const bool byColumn = columns <= 0 && rows > 0;
  // One gap more, as n columns need n pitches less a gap: 320 wide with cells of 100 and a gap of
  // 10 gives 330 / 110 = 3.
  const float room = padding.Shrink(node.LocalRect()).Size().x + gap.x;
  const int wanted = byColumn ? rows : columns > 0 ? columns : static_cast<int>(room / std::max(pitch.x, 1.f));
  // No more per line than there are items, so that a single line is never short; Place aligns it
  // as a whole.
  const int perLine = std::clamp(wanted, 1, std::max(count, 1));

  std::vector<Rect> cells;
  for (int i = 0; i < count; ++i) {
    const int line = i / perLine;
    const int missing = std::max((line + 1) * perLine - count, 0);
    // Shifts a short last line by its empty cells: 5 items in 3 columns at align.x 0.5 miss one,
    // so the last two stand at 0.5 and 1.5. Columns fill downwards while align.y grows upwards,
    // hence 1 - align.y.
    const float along = i % perLine + missing * (byColumn ? 1 - align.y : align.x);
    cells.push_back(Hanging(pitch * (byColumn ? Vec2{line, -along} : Vec2{along, -line}), size));
  }
  return cells;
}

}  // namespace pan
