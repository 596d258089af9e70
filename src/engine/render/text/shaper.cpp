/*
 * Lays out text with Pango and hands out its lines as glyphs with positions in ems. The
 * constructor sets the font, weight and text, `WrapAt` may then limit the width, and the other
 * methods read the layout as it stands. So `WrapAt` has to come before any reading that should
 * reflect it.
 */
#include "engine/render/text/shaper.h"

#include <pango/pangocairo.h>

namespace pan {
namespace {

/// Each character takes the first family that has it.
constexpr const char* kFamilies = "M PLUS 2,Noto Sans,Noto Sans CJK SC,Noto Sans CJK KR";
constexpr const char* kChineseFamily = "Noto Sans CJK SC";
// Pango's units in one em; dividing by it turns layout measures into ems.
constexpr float kUnitsPerEm = Shaper::kFontSize * PANGO_SCALE;
// A font 200 lighter than asked for is thickened by 0.015 em; with 700 asked for and 400 found it
// is 0.0225 em.
constexpr float kEmsPerWeight = 0.015f / 200;
constexpr float kWidestLine = 10'000;

/// Fonts are the machine's, not a run's: they are found once, when the first text is laid out.
PangoContext* Context() {
  static PangoContext* const kContext = [] {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    // Hinting and rounding would fit the glyphs to the pixel grid of the layout's own size, and
    // the positions in ems would carry that error to other sizes.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, false);
    // Otherwise Pango goes by the machine's locale, which can sway its choice of fonts.
    pango_context_set_language(context, pango_language_from_string("en"));
    return context;
  }();
  return kContext;
}

bool IsChinese(gunichar character) {
  // Marks such as the full stop U+3002 are shared between scripts, so the script test alone would
  // miss them.
  const bool punctuation = (character >= 0x3000 && character <= 0x303f) || (character >= 0xff00 && character <= 0xff60);
  return punctuation || g_unichar_get_script(character) == G_UNICODE_SCRIPT_HAN;
}

/// The main family has only some of the Chinese characters, and a line must not mix two designs.
void UseChineseFamily(PangoLayout* layout, const std::string& text) {
  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
    if (!IsChinese(g_utf8_get_char(at))) continue;
    PangoAttribute* family = pango_attr_family_new(kChineseFamily);
    // The range is in bytes with the end left out, as Pango counts.
    family->start_index = at - text.c_str();
    family->end_index = g_utf8_next_char(at) - text.c_str();
    // The list takes over the attribute, so it is not freed here, and joins it to an equal
    // neighbour.
    pango_attr_list_change(attributes.get(), family);
  }
  pango_layout_set_attributes(layout, attributes.get());
}

// The weight of the font that was really found, which may differ from the one asked for.
int WeightOf(PangoFont* font) {
  const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_describe(font));
  return pango_font_description_get_weight(description.get());
}

// Appends the glyphs of one run to `line`. `line.width` serves as the pen position, so runs must
// be added from left to right.
void AddRun(Shaper::Line& line, const PangoGlyphItem& run, int weight) {
  PangoFont* runFont = run.item->analysis.font;
  if (!runFont) return;
  const std::shared_ptr<cairo_scaled_font_t> font(
      cairo_scaled_font_reference(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(runFont))),
      cairo_scaled_font_destroy);
  // A font heavier than asked for is left as it is.
  const float thickening = std::max(weight - WeightOf(runFont), 0) * kEmsPerWeight;
  for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
    const PangoGlyphInfo& info = run.glyphs->glyphs[i];
    const Vec2 offset = Vec2{info.geometry.x_offset, info.geometry.y_offset} / kUnitsPerEm;
    if (info.glyph != PANGO_GLYPH_EMPTY) {
      // A font's first glyph is its sign for a missing one.
      const unsigned index = info.glyph & PANGO_GLYPH_UNKNOWN_FLAG ? 0 : info.glyph;
      // Both parts count bytes: where the run starts in the text, and where the glyph's cluster
      // starts in the run.
      const size_t byte = run.item->offset + run.glyphs->log_clusters[i];
      line.glyphs.push_back({font, index, offset + Vec2{line.width, 0}, byte, thickening});
    }
    // Empty glyphs are not drawn but still move the pen.
    line.width += info.geometry.width / kUnitsPerEm;
  }
}

}  // namespace

Shaper::Shaper(const std::string& text, int weight, bool japanese)
    : weight(weight), layout(pango_layout_new(Context())) {
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), kFamilies);
  pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(weight));
  // An absolute size does not depend on the screen's resolution, which `kUnitsPerEm` relies on.
  pango_font_description_set_absolute_size(font.get(), kUnitsPerEm);
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  // For Japanese the Chinese characters stay with the usual order of families.
  if (!japanese) UseChineseFamily(layout.get(), text);
}

void Shaper::WrapAt(float width) {
  // Pango takes -1 for no wrapping, so a negative width is raised to 0. The upper limit gives an
  // infinite width a value that can be converted to an integer.
  pango_layout_set_width(layout.get(), static_cast<int>(std::clamp(width, 0.f, kWidestLine) * kUnitsPerEm));
}

float Shaper::Width() const {
  int width = 0;
  pango_layout_get_size(layout.get(), &width, nullptr);
  return width / kUnitsPerEm;
}

int Shaper::LineCount() const { return pango_layout_get_line_count(layout.get()); }

std::vector<Shaper::Line> Shaper::Lines() const {
  std::vector<Line> lines;
  // These lines belong to the layout; what is needed from them is copied into the result.
  for (const GSList* item = pango_layout_get_lines_readonly(layout.get()); item; item = item->next) {
    Line& line = lines.emplace_back();
    for (const GSList* run = static_cast<PangoLayoutLine*>(item->data)->runs; run; run = run->next) {
      AddRun(line, *static_cast<PangoGlyphItem*>(run->data), weight);
    }
  }
  return lines;
}

bool Shaper::HasMissingGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout.get()) > 0; }

}  // namespace pan
