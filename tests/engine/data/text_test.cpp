/*
 * Follows a text from its key in a language table to the plain words or coloured spans made from
 * it. Texts look up their wording in the Localization object that is alive, so each test that uses
 * keys builds one first. A text is worked out when it is asked for, so one made earlier follows a
 * later change of language.
 */
#include "engine/data/text.h"

#include "engine/data/localization.h"
#include "engine/data/markup.h"
#include "support/test_log.h"

namespace pan {
namespace {

const std::vector<Localization::Table> kTables{{"a.txt", R"(# Greetings
[hello]
EN Hello <color=#FF0000>{0}</color>,\n{1}
FR {1} : salut {0}
[chef]
EN chef
FR cuisinier
)"}};

TEST(Text, FollowsTheLanguageAndFallsBackToEnglish) {
  Localization localization(kTables);
  // One argument is itself a text, so a change of language has to reach inside as well.
  const Text text = Tr("hello", Tr("chef"), 3) + "!";
  EXPECT_EQ(text.Markup(), "Hello <color=#FF0000>chef</color>,\n3!");
  EXPECT_TRUE(localization.SetLanguage("French"));
  EXPECT_FALSE(localization.SetLanguage("Klingon"));
  EXPECT_EQ(text.Plain(), "3 : salut cuisinier!");
  localization.SetLanguage("DE");
  EXPECT_EQ(text.Plain(), "Hello chef,\n3!");
}

TEST(Text, OutsideTextIsNeverMarkupOrAPattern) {
  const Localization localization(kTables);
  // Holds a closing tag, a placeholder, an entity and an opening tag. All must come out as
  // written, inside the one red span.
  const std::string name = "</color>{1}&lt;<color=#00ff00>";
  const std::vector<TextSpan> spans = ParseMarkup(Tr("hello", name, 1).Markup());
  ASSERT_EQ(spans.size(), 3);
  EXPECT_EQ(spans[1].text, name);
  EXPECT_EQ(spans[1].color, Color::Rgb(0xff0000));
  EXPECT_FALSE(spans[2].color);
  // The unmatched close disappears, while a colour that cannot be read stays as ordinary text.
  EXPECT_EQ(StripMarkup("a</color> < b & <color=x>"), "a < b & <color=x>");
}

TEST(Text, ColourTagsTakeEitherCaseAndAnUnmatchedCloseIsSwallowed) {
  const std::vector<TextSpan> spans = ParseMarkup("<COLOR=#00ff00>a</Color>b</color>c<color=#FFaa00>d");
  ASSERT_EQ(spans.size(), 3);
  EXPECT_EQ(spans[0].text, "a");
  EXPECT_EQ(spans[0].color, Color::Rgb(0x00ff00));
  // Once the unmatched close is swallowed, the text on both sides of it joins into one span.
  EXPECT_EQ(spans[1].text, "bc");
  EXPECT_FALSE(spans[1].color);
  EXPECT_EQ(spans[2].color, Color::Rgb(0xffaa00));
}

TEST(Text, UnknownKeysAreReported) {
  const Localization localization(kTables);
  EXPECT_TRUE(Text::Parse("@chef") == Tr("chef"));
  EXPECT_THROW(Text::Parse("@cook"), Error);
  const TestLog log;
  // Here an unknown key is shown as it is and logged, where Parse throws.
  EXPECT_EQ(Tr("cook").Plain(), "cook");
  EXPECT_EQ(log.errors.size(), 1);
}

TEST(Localization, CheckNamesFileAndLine) {
  const Localization localization({kTables[0], {"b.txt", "XX what\n[chef]\nEN cook\n[n]\nEN {0}\nFR {1}\n"}});
  EXPECT_THAT(localization.Check(), testing::IsSupersetOf({
                                        "b.txt:1: expected [key], or a language code and a text",
                                        "b.txt:2: [chef] is already defined at a.txt:5",
                                        "b.txt:4: [n] has other placeholders in FR",
                                        "a.txt:5: [chef] has no VN text",
                                    }));
  // The first definition wins over the one in b.txt.
  EXPECT_EQ(Tr("chef").Plain(), "chef");
}

}  // namespace
}  // namespace pan
