#pragma once

#include <pango/pango.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/owned.h"

typedef struct _cairo_scaled_font cairo_scaled_font_t;

namespace pan {

/// Turns plain text into lines of glyphs. Lengths are in ems: glyphs are not hinted, so one shaping serves any size.
class Shaper {
 public:
  struct Glyph {
    std::shared_ptr<cairo_scaled_font_t> font;
    unsigned index = 0;
    /// From the start of the line's baseline, y down.
    Vec2 position;
    /// Where its character starts in the text.
    size_t byte = 0;
    /// How much to thicken it on every side, when its family has nothing as heavy as was asked for.
    float thickening = 0;
  };
  struct Line {
    std::vector<Glyph> glyphs;
    float width = 0;
  };

  /// The size at which the glyphs' fonts draw.
  static constexpr float kFontSize = 64;

  /// `japanese` picks the Japanese forms of the characters that Chinese shares.
  Shaper(const std::string& text, int weight, bool japanese);

  /// Breaks lines between words so that they are no wider than `width`, where that can be done.
  void WrapAt(float width);

  float Width() const;
  int LineCount() const;
  std::vector<Line> Lines() const;
  bool HasMissingGlyphs() const;

 private:
  int weight;
  Owned<PangoLayout, g_object_unref> layout;
};

}  // namespace pan
