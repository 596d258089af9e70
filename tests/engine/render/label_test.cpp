/*
 * Shows labels built from markup and checks their measured text rectangle, their overflow flag and
 * the pixels they draw. Make puts a label on the stage and gives it its text, and Shoot captures
 * its node as a bitmap for counting colours. Layout is judged by ranges or small tolerances, since
 * the exact widths depend on the fonts.
 */
#include "engine/render/label.h"

#include "engine/data/localization.h"
#include "engine/render/pixels.h"
#include "engine/render/renderer.h"
#include "support/stage.h"

namespace pan {
namespace {

class LabelTest : public StageTest {
 protected:
  Label& Make(std::string_view attributes, Text text) {
    // The attributes are pasted into the markup as they are, whereas the text goes in through
    // SetText and needs no escaping there.
    Label& label = Show(fmt::format("<Label name='It' {}/>", attributes)).At("It").Require<Label>();
    label.SetText(std::move(text));
    return label;
  }
  static Bitmap Shoot(Label& label) { return Renderer::Get().Capture(label.node); }
};

TEST_F(LabelTest, WrapsThenShrinksToFitAndReportsOverflow) {
  const std::string text = "Serve every customer before the time runs out";
  // Without a size the text stays on one line at full font size, which makes this the yardstick
  // for the cases below.
  const Vec2 natural = Make("", text).node.ContentRect().Size();
  struct Case {
    const char* attributes;
    Vec2 least;
    Vec2 most;
    bool overflows = false;
  };
  // A width of 600 with height 0 must give exactly two full-size lines. With wrapping off, the
  // same width shrinks the single line until it is about 600 wide. A box of 100 by 30 is too small
  // even after shrinking, so there the label must report overflow.
  const Case cases[] = {
      {"size='2000 200'", natural, natural},
      {"size='600 200' wrap='false'", {599, 0}, {601, natural.y - 1}},
      {"size='600 0'", {300, 2 * natural.y}, {600, 2 * natural.y}},
      {"size='400 60'", {200, 55}, {400, 66}},
      {"size='100 30'", {50, 20}, {101, 33}, true},
  };
  for (const auto& [attributes, least, most, overflows] : cases) {
    const Label& label = Make(attributes, text);
    const Vec2 size = label.TextRect().Size();
    EXPECT_TRUE((Rect{least - Vec2::All(0.1f), most + Vec2::All(0.1f)}.Contains(size)))
        << attributes << ": " << size.x << " x " << size.y;
    EXPECT_EQ(label.Overflows(), overflows) << attributes;
  }
}

TEST_F(LabelTest, AlignsAndKeepsBlanksAndLineFeeds) {
  // The box is centred on the origin, so a width of 400 puts its edges at -200 and 200.
  EXPECT_NEAR(Make("size='400 50' align='left'", "Hi").TextRect().min.x, -200, 0.01);
  EXPECT_NEAR(Make("size='400 50' align='right'", "Hi").TextRect().max.x, 200, 0.01);
  EXPECT_NEAR(Make("align='left'", "Hi").TextRect().min.x, 0, 0.01);
  const Vec2 plain = Make("", "Hi").TextRect().Size();
  EXPECT_GT(Make("", "  Hi").TextRect().Size().x, plain.x);
  // The empty middle line counts in full, giving three line heights.
  EXPECT_NEAR(Make("", "Hi\n\nHi").TextRect().Size().y, 3 * plain.y, 0.01);
}

TEST_F(LabelTest, DrawsSpansOutlineAndSingleLetters) {
  // The tags mix upper and lower case, and the last closing tag has no partner; the accented
  // letter must still be red and the H green.
  Label& label = Make("fontSize='80' color='#ff0000' outline='4' outlineColor='#0000ff'",
                      Text::Rich("é <COLOR=#00FF00>H</color></color>"));
  const Bitmap whole = Shoot(label);
  for (const Color color : {kRed, kGreen, kBlue}) EXPECT_GT(CountPixels(whole, color), 300);

  ASSERT_EQ(label.LetterCount(), 3);
  // The blank is a letter too, so the third entry belongs to the H. Color() leaves a letter as it
  // was, and kClear hides it.
  label.letterColors = {Color(), Color(), kClear};
  EXPECT_EQ(CountPixels(Shoot(label), kRed), CountPixels(whole, kRed));
  EXPECT_EQ(CountPixels(Shoot(label), kGreen), 0);

  // Text from a plain string is not read as rich text, so its tag colours nothing; the byte \xff
  // is invalid UTF-8 and must be survived.
  EXPECT_EQ(CountPixels(Shoot(Make("", "<color=#00ff00>from outside \xff")), kGreen), 0);
}

TEST_F(LabelTest, FollowsTheLanguageAndHasGlyphsForAllOfThem) {
  Label& label = Make("", Tr("common_continue"));
  // Some languages may share a width, so the test asks for more than six different ones, not one
  // per language.
  std::set<float> widths;
  for (const Language& language : kLanguages) {
    Localization::Get().SetLanguage(language.name);
    EXPECT_FALSE(label.HasMissingGlyphs()) << language.name;
    widths.insert(label.TextRect().Size().x);
  }
  EXPECT_GT(widths.size(), 6);
  // This code point is for private use, so no glyph is expected for it.
  label.SetText("\U0010fffd");
  EXPECT_TRUE(label.HasMissingGlyphs());
}

}  // namespace
}  // namespace pan
