#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace pan {

class Bitmap;
class PictureSource;

/// Something to draw, as a value that is cheap to copy and compare. "kit/coin" is art/kit/coin.svg, and
/// "kit/icons:coin" is the `<symbol id="coin">` of art/kit/icons.svg. Nothing is rasterised until it is drawn.
class Picture {
 public:
  /// None, which draws nothing.
  Picture() = default;
  /// An empty name is none. Throws when there is no such picture or its file is malformed.
  explicit Picture(std::string_view name);
  /// One canvas unit a pixel, around the origin. For a video, make a new picture of each frame.
  explicit Picture(Bitmap bitmap);
  explicit Picture(std::shared_ptr<const PictureSource> source) : source(std::move(source)) {}

  static Picture Parse(std::string_view name) { return Picture(name); }
  /// Without throwing for a name that is not there; a malformed file still throws.
  static bool Exists(std::string_view name);

  explicit operator bool() const { return source != nullptr; }
  bool operator==(const Picture&) const = default;

  /// Empty for none and for a bitmap.
  const std::string& Name() const;
  /// The viewBox in canvas units, y up: the SVG's point (x, y) lies at (x, -y).
  Rect Box() const;
  Vec2 Size() const { return Box().Size(); }
  /// The borders that keep their size when the picture is stretched, from `data-slice`.
  std::optional<Insets> Slice() const;

  const PictureSource* Source() const { return source.get(); }

 private:
  std::shared_ptr<const PictureSource> source;
};

/// The name of every picture below art/, sorted.
std::vector<std::string> ListPictures();

/// One message, with file and line, for each fault in the pictures below art/.
std::vector<std::string> CheckPictures();

}  // namespace pan
