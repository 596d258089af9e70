#pragma once

#include "engine/data/text.h"
#include "engine/render/drawable.h"
#include "engine/render/text/text_style.h"

namespace pan {

class TextBlock;

/// Shows a text in the current language. It shrinks to fit the sides that its node has, and has its natural size
/// along the others, placed by the pivot. It is laid out only when it is drawn or measured.
class Label : public Drawable {
 public:
  Text text;
  /// An entry of art/text_styles.json, which the fields below override.
  std::string style = "body";
  std::optional<float> fontSize;
  std::optional<Color> color;
  std::optional<float> outline;
  std::optional<Color> outlineColor;
  std::optional<TextAlign> align;
  std::optional<bool> wrap;

  /// Multiplies each character, for reveals; those past the end of the list are left as they are.
  std::vector<Color> letterColors;

  void SetText(Text value) { text = std::move(value); }
  /// What the player reads, without markup.
  std::string PlainText() const { return text.Plain(); }
  /// The characters of `PlainText`, blanks and line feeds included.
  int LetterCount() const;

  /// Where the text itself lies in the node's space, after shrinking.
  Rect TextRect() const;
  /// Whether it had to shrink to less than half of its size.
  bool Overflows() const;
  bool HasMissingGlyphs() const;

  std::optional<Rect> ContentBox() const override;

  FIELDS(text, style, fontSize, color, outline, outlineColor, align, wrap)

 private:
  /// What the layout was made from.
  struct Inputs {
    Text text;
    TextStyle style;
    Vec2 room;
    int languageRevision = 0;
  };

  void OnLoaded() override;
  void Draw(const Painter& painter) const override;
  TextStyle Style() const;
  const TextBlock& Block() const;
  Rect Frame(const TextBlock& laidOut) const;
  Vec2 CentreOf(const TextBlock& laidOut) const;

  mutable Inputs inputs;
  mutable std::shared_ptr<const TextBlock> block;
};

}  // namespace pan
