#include "engine/render/text/text_block.h"

#include "engine/data/markup.h"
#include "engine/render/cairo_canvas.h"
#include "engine/render/text/shaper.h"

namespace pan {
namespace {

// In ems. Lines are spaced alike in every font, and capitals sit in the middle of theirs.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = kLineHeight / 2 + 0.365f;
constexpr Vec2 kInkMargin{0.15f, 0.25f};

/// How much further an outline reaches below the letters, in its own widths. It lifts them off the picture behind.
constexpr float kOutlineDrop = 0.7f;

constexpr float kSmallestFit = 0.5f;
constexpr float kSmallestFontSize = 1;
constexpr int kFitSteps = 7;
constexpr int kBalanceSteps = 4;

/// A text without its markup, and the colours that the markup gave it.
struct RichText {
  explicit RichText(std::string_view markup) {
    for (const TextSpan& span : ParseMarkup(markup)) {
      const Owned<char, g_free> valid(g_utf8_make_valid(span.text.data(), static_cast<gssize>(span.text.size())));
      colorFromByte[plain.size()] = span.color;
      plain += valid.get();
    }
  }

  std::optional<Color> ColorAt(size_t byte) const { return std::prev(colorFromByte.upper_bound(byte))->second; }

  std::string plain;
  std::map<size_t, std::optional<Color>> colorFromByte{{0, std::nullopt}};
};

/// Finds the largest font size, up to the style's, at which a text fits its room, and leaves it wrapped for that.
class Fitter {
 public:
  Fitter(Shaper& shaper, const TextRequest& request) : shaper(shaper), request(request) {}

  float Fit() {
    float tooLarge = std::max(request.style.fontSize, kSmallestFontSize);
    const float shrunk = LargestWhenWrappedFor(tooLarge);
    if (shrunk >= tooLarge) return tooLarge;
    float fits = std::max(shrunk, kSmallestFontSize);
    if (!Wraps()) return fits;
    // Smaller letters need fewer lines, so the best size lies somewhere above the one that fits these lines.
    for (int step = 0; step < kFitSteps; ++step) {
      const float middle = (fits + tooLarge) / 2;
      (LargestWhenWrappedFor(middle) >= middle ? fits : tooLarge) = middle;
    }
    LargestWhenWrappedFor(fits);
    return fits;
  }

  /// Narrows the wrapped text as far as it keeps its number of lines, so that no word is left alone on the last.
  void BalanceLines() {
    const int lines = shaper.LineCount();
    if (!Wraps() || lines < 2) return;
    float enough = shaper.Width() + kSlack;
    float tooNarrow = enough / 2;
    for (int step = 0; step < kBalanceSteps; ++step) {
      const float middle = (enough + tooNarrow) / 2;
      shaper.WrapAt(middle);
      (shaper.LineCount() == lines ? enough : tooNarrow) = middle;
    }
    shaper.WrapAt(enough);
  }

  float OutlineInEms() const { return request.style.outline / std::max(request.style.fontSize, kSmallestFontSize); }

 private:
  bool Wraps() const { return request.style.wrap && request.room.x > 0; }

  float LargestWhenWrappedFor(float fontSize) {
    const Vec2 room = request.room;
    const float outlines = 2 * OutlineInEms();
    if (Wraps()) shaper.WrapAt(room.x / fontSize - outlines);
    float largest = fontSize;
    if (room.x > 0) largest = std::min(largest, room.x / (shaper.Width() + outlines) + kSlack);
    // The blank above the first line and below the last may stick out.
    if (room.y > 0) largest = std::min(largest, room.y / ((shaper.LineCount() - 1) * kLineHeight + 1));
    return largest;
  }

  /// Keeps rounding from shrinking a text whose room was measured from itself.
  static constexpr float kSlack = 0.01f;

  Shaper& shaper;
  const TextRequest& request;
};

void SetColor(cairo_t* canvas, Color color) { cairo_set_source_rgba(canvas, color.r, color.g, color.b, color.a); }

class GlyphBlock final : public TextBlock {
 public:
  explicit GlyphBlock(const TextRequest& request) : outlineColor(request.style.outlineColor) {
    const RichText text(request.markup);
    Shaper shaper(text.plain, request.style.weight, request.japanese);
    Fitter fitter(shaper, request);
    fontSize = fitter.Fit();
    if (request.style.align == TextAlign::Center) fitter.BalanceLines();
    outline = fitter.OutlineInEms() * fontSize;
    overflows = fontSize < request.style.fontSize * kSmallestFit;
    hasMissingGlyphs = shaper.HasMissingGlyphs();

    const std::vector<Shaper::Line> lines = shaper.Lines();
    const float width = std::ranges::max(lines, {}, &Shaper::Line::width).width;
    const Vec2 ems{width, lines.size() * kLineHeight};
    size = ems * fontSize + Vec2{2 * outline, 0};
    box = Rect::Around({}, (ems + kInkMargin * 2) * fontSize + Vec2::All(2 * outline));
    for (size_t i = 0; i < lines.size(); ++i) {
      const Vec2 corner = Vec2{AlignedOffset(request.style.align, width - lines[i].width), i * kLineHeight} - ems / 2;
      Rect strip = box;
      if (i > 0) strip.max.y = -corner.y * fontSize;
      if (i + 1 < lines.size()) strip.min.y = -(corner.y + kLineHeight) * fontSize;
      AddCells(lines[i], text, corner.x, strip);
      for (const Shaper::Glyph& glyph : lines[i].glyphs) {
        marks.push_back({glyph, text.ColorAt(glyph.byte).value_or(request.style.color)});
        marks.back().glyph.position += corner + Vec2{0, kBaseline};
      }
    }
  }

  void Paint(Bitmap& target) const override {
    const auto owner = CanvasOver(target);
    cairo_t* canvas = owner.get();
    cairo_scale(canvas, target.Width() / box.Size().x, target.Height() / box.Size().y);
    cairo_translate(canvas, -box.min.x, box.max.y);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    if (outline > 0) {
      for (const Mark& mark : marks) {
        Trace(canvas, mark.glyph);
        Trace(canvas, mark.glyph, outline * kOutlineDrop);
      }
      SetColor(canvas, outlineColor);
      cairo_set_line_width(canvas, 2 * outline);
      cairo_stroke(canvas);
    }
    for (const Mark& mark : marks) {
      Trace(canvas, mark.glyph);
      SetColor(canvas, mark.color);
      cairo_fill_preserve(canvas);
      cairo_set_line_width(canvas, 2 * mark.glyph.thickening * fontSize);
      cairo_stroke(canvas);
    }
  }

 private:
  struct Mark {
    Shaper::Glyph glyph;
    Color color;
  };

  void AddCells(const Shaper::Line& line, const RichText& text, float left, Rect strip) {
    const size_t first = cells.size();
    for (const Shaper::Glyph& glyph : line.glyphs) {
      const int letter = static_cast<int>(g_utf8_strlen(text.plain.c_str(), static_cast<gssize>(glyph.byte)));
      if (cells.size() > first) {
        if (cells.back().letter == letter) continue;
        strip.min.x = (left + glyph.position.x) * fontSize;
        cells.back().area.max.x = strip.min.x;
      }
      cells.push_back({strip, letter});
    }
  }

  void Trace(cairo_t* canvas, const Shaper::Glyph& glyph, float drop = 0) const {
    const cairo_glyph_t placed{glyph.index, glyph.position.x * fontSize, glyph.position.y * fontSize + drop};
    cairo_set_scaled_font(canvas, glyph.font.get());
    cairo_set_font_size(canvas, fontSize);
    cairo_glyph_path(canvas, &placed, 1);
  }

  std::vector<Mark> marks;
  float outline = 0;
  Color outlineColor;
};

}  // namespace

std::shared_ptr<const TextBlock> TextBlock::LayOut(const TextRequest& request) {
  return std::make_shared<GlyphBlock>(request);
}

}  // namespace pan
