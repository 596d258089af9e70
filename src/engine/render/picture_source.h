#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/geometry.h"

namespace pan {

class Bitmap;

struct PixelSize {
  int width = 0;
  int height = 0;

  constexpr bool operator==(const PixelSize&) const = default;
};

/// Anything that can be painted at a chosen resolution: an SVG, a bitmap, a block of text. It never changes once made,
/// so its rasters can be cached for as long as it lives.
class PictureSource : public std::enable_shared_from_this<PictureSource> {
 public:
  virtual ~PictureSource() = default;

  /// Stretches `box` over the whole of `target`, which starts transparent. Called from any thread.
  virtual void Paint(Bitmap& target) const = 0;
  /// The resolution worth painting at when `wanted` pixels will be covered.
  virtual PixelSize Resolution(PixelSize wanted) const { return wanted; }

  std::string name;
  Rect box;
  std::optional<Insets> slice;
};

}  // namespace pan
