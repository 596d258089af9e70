#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/picture_source.h"
#include "engine/render/text/text_style.h"

namespace pan {

/// Everything that decides how a text is laid out.
struct TextRequest {
  std::string markup;
  TextStyle style;
  /// The text shrinks to fit this; a side of 0 sets no limit.
  Vec2 room;
  bool japanese = false;

  bool operator==(const TextRequest&) const = default;
};

/// A text laid out around the origin, ready to be painted like any picture.
class TextBlock : public PictureSource {
 public:
  /// The part of `box` that belongs to one character; together they cover it.
  struct Cell {
    Rect area;
    /// Counted in characters of the text without its markup, blanks and line feeds included.
    int letter = 0;
  };

  static std::shared_ptr<const TextBlock> LayOut(const TextRequest& request);

  /// Of the lines and their outline. `box` is a little larger, for accents and tails.
  Vec2 size;
  /// After shrinking.
  float fontSize = 0;
  /// It had to shrink to less than half of its size, which is too small to look intended.
  bool overflows = false;
  bool hasMissingGlyphs = false;
  std::vector<Cell> cells;
};

}  // namespace pan
