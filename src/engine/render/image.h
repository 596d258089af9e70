#pragma once

#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace pan {

/// How a picture that is not nine-sliced takes up a node's rectangle.
enum class Fit { Contain, Stretch, Cover, Tile };
ENUM_NAMES(Fit, Contain, Stretch, Cover, Tile);

/// The way in which a filling image grows: `Right` starts at the left edge, `Radial` goes clockwise from the top.
enum class FillMode { Left, Right, Up, Down, Radial };
ENUM_NAMES(FillMode, Left, Right, Up, Down, Radial);

/// Shows a picture. On a node without a size it has its natural size, with the SVG's (0, 0) at the node's origin, so
/// layers and puppet pieces share coordinates. On a node with a size it is nine-sliced if the picture says so, and
/// otherwise follows `fit`.
class Image : public Drawable {
 public:
  Picture picture;
  Fit fit = Fit::Contain;
  /// Multiplies this picture alone, where the node's tint reaches its children too.
  Color color;
  /// How much of it shows, from 0 to 1.
  float fill = 1;
  FillMode fillMode = FillMode::Right;

  std::optional<Rect> ContentBox() const override;

  FIELDS(picture, fit, color, fill, fillMode)

 private:
  void Draw(const Painter& painter) const override;
  void DrawWhole(const Painter& painter, const Rect& area) const;
  bool HasSize() const;
  Rect Area() const;
};

/// Fills its node's rectangle with a plain colour, for covers and backdrops.
class Fill : public Drawable {
 public:
  Color color;

  FIELDS(color)

 private:
  void Draw(const Painter& painter) const override;
};

}  // namespace pan
