/// Rows, columns and grids. They place their active children at the end of a frame in which one has come, gone or
/// changed size; in between, a child may be moved freely.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pan {

/// Along an axis on which its node has no size, a layout is as large as its content.
class Layout : public Component {
 public:
  enum class Fit { None, Width, Height, Both };

  /// Places the children now, those of nested layouts first. For code that needs their positions at once.
  void Arrange();
  /// The same for the layout on `node`, if it has one.
  static void ArrangeOn(const Node& node);

  std::optional<Rect> ContentBox() const override { return frame; }

  /// One number, or "across down" in a grid.
  Vec2 gap;
  Insets padding;
  /// Where the content lies in a node that is larger, and each child in its line.
  Anchor align;
  /// Along which axes the node's `size` follows the content, so that its picture does too.
  Fit fit = Fit::None;
  bool reverse = false;
  /// Off, a child takes its unscaled room, so that its neighbours stand still while it pops or pulses.
  bool useScale = true;
  FIELDS(gap, padding, align, fit, reverse, useScale)

 protected:
  struct Item {
    Node* node;
    /// Around its pivot, in the layout's space.
    Rect box;
    bool operator==(const Item&) const = default;
  };

  /// The room for each item, with the content's top left corner at the origin.
  virtual std::vector<Rect> Cells(const std::vector<Item>& items) const = 0;

 private:
  void Start() override { Arrange(); }
  void LateUpdate() override;

  void Measure();
  void Place();
  Rect FrameFor(Vec2 content);

  std::vector<Item> measured;
  std::vector<Item> placed;
  Rect placedIn;
  Rect frame;
};
ENUM_NAMES(Layout::Fit, None, Width, Height, Both);

/// From left to right.
class Row final : public Layout {
  std::vector<Rect> Cells(const std::vector<Item>& items) const override;
};

/// From the top down.
class Column final : public Layout {
  std::vector<Rect> Cells(const std::vector<Item>& items) const override;
};

/// Equal cells, line by line. A short last line follows `align`.
class Grid final : public Layout {
 public:
  /// With neither, as many columns as the node's width holds. With `rows` alone it fills column by column.
  int columns = 0;
  int rows = 0;
  /// By default that of the largest child.
  Vec2 cell;
  FIELDS(columns, rows, cell)

 private:
  std::vector<Rect> Cells(const std::vector<Item>& items) const override;
  Vec2 CellSize(const std::vector<Item>& items) const;
};

}  // namespace pan
