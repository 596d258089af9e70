/*
 * Draws and measures text through one cached layout. `Draw` and the measuring methods get it from
 * `Block`, which lays the text out again only when the text, style, room or language revision has
 * changed. `Frame` and `CentreOf` then place it, reading the alignment from `inputs`, so they must
 * run after `Block`. These methods are const, yet may replace the cache.
 */
#include "engine/render/label.h"

#include "engine/data/localization.h"
#include "engine/render/draw/painter.h"
#include "engine/render/text/text_block.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(Label, Component);

namespace {

// In UTF-8 the bytes after a character's first are 10xxxxxx, so a character of three bytes counts
// once.
bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

}  // namespace

int Label::LetterCount() const { return static_cast<int>(std::ranges::count_if(PlainText(), StartsCharacter)); }

Rect Label::TextRect() const {
  const TextBlock& laidOut = Block();
  return Rect::Around(CentreOf(laidOut), laidOut.size);
}

bool Label::Overflows() const { return Block().overflows; }
bool Label::HasMissingGlyphs() const { return Block().hasMissingGlyphs; }
std::optional<Rect> Label::ContentBox() const { return Frame(Block()); }

void Label::OnLoaded() { TextStyle::Named(style); }

void Label::Draw(const Painter& painter) const {
  if (text.IsEmpty()) return;
  const TextBlock& laidOut = Block();
  const Vec2 centre = CentreOf(laidOut);
  // The block's rectangles are relative to its centre; this moves them into the node's space.
  const auto placed = [&](const Rect& rect) { return Rect{rect.min + centre, rect.max + centre}; };
  const Painter faded = painter.WithTint(Color().WithAlpha(color.value_or(TextStyle::Named(style).color).a));
  if (letterColors.empty()) return faded.Stretch(laidOut, placed(laidOut.box));
  // Each cell masks the same whole block, so recolouring letters needs no new layout.
  for (const TextBlock::Cell& cell : laidOut.cells) {
    const Color tint = std::cmp_less(cell.letter, letterColors.size()) ? letterColors.at(cell.letter) : Color();
    faded.WithTint(tint).WithMask(placed(cell.area)).Stretch(laidOut, placed(laidOut.box));
  }
}

/// The colour's alpha is left for drawing, so that it fades the outline too and needs no new layout.
TextStyle Label::Style() const {
  const TextStyle& base = TextStyle::Named(style);
  const float size = fontSize.value_or(base.fontSize);
  // The inherited outline grows with the square root of the size: at four times the base size it
  // is twice as thick. The `max` keeps a negative size from giving NaN.
  return {.fontSize = size,
          .weight = base.weight,
          .color = color.value_or(base.color).WithAlpha(1),
          .outline = outline.value_or(base.outline * std::sqrt(std::max(size, 0.f) / base.fontSize)),
          .outlineColor = outlineColor.value_or(base.outlineColor),
          .align = align.value_or(base.align),
          .wrap = wrap.value_or(base.wrap)};
}

const TextBlock& Label::Block() const {
  const Localization* localization = Localization::Find();
  const int revision = localization ? localization->Revision() : 0;
  const TextStyle wanted = Style();
  const Vec2 room = node.Size();
  if (!block || inputs.text != text || inputs.style != wanted || inputs.room != room ||
      inputs.languageRevision != revision) {
    const bool japanese = localization && localization->Current().tag == "ja";
    block = TextBlock::LayOut({text.Markup(), wanted, room, japanese});
    inputs = {text, wanted, room, revision};
  }
  // The reference holds only until a later call lays the text out anew.
  return *block;
}

Rect Label::Frame(const TextBlock& laidOut) const {
  const Rect frame = RectOr(laidOut.size);
  if (node.Size().x > 0 || node.pivot.x != Anchor().x || inputs.style.align == TextAlign::Center) return frame;
  // With neither a width nor a pivot to go by, aligned text starts or ends at the node.
  const Vec2 shift{inputs.style.align == TextAlign::Left ? -frame.min.x : -frame.max.x, 0};
  // Around a centred pivot, a width of 80 spans -40 to 40; left alignment makes that 0 to 80,
  // right alignment -80 to 0.
  return {frame.min + shift, frame.max + shift};
}

Vec2 Label::CentreOf(const TextBlock& laidOut) const {
  const Rect frame = Frame(laidOut);
  const float spare = frame.Size().x - laidOut.size.x;
  return {frame.min.x + AlignedOffset(inputs.style.align, spare) + laidOut.size.x / 2, frame.Centre().y};
}

}  // namespace pan
