#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/draw/polygon.h"
#include "engine/render/picture_source.h"

namespace pan {

struct Texture;

/// A polygon to blend over what is there already. It covers the pixels whose centres lie in it.
struct DrawItem {
  /// In pixels, y down, within the frame.
  Polygon shape;
  /// Null for a plain colour.
  std::shared_ptr<const Texture> texture;
  Transform pixelToTexel;
  Color tint;

  bool operator==(const DrawItem&) const = default;
};

/// A whole frame, back to front. The processor and the graphics card draw the same list.
struct DrawList {
  PixelSize size;
  Color background;
  std::vector<DrawItem> items;

  bool operator==(const DrawList&) const = default;
};

}  // namespace pan
