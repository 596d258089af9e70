/*
 * Checks the way from SVG files, PNG bytes and laid-out text to painted bitmaps and cached
 * textures. The fixture fills a temporary folder with a style sheet and shared definitions, and
 * each test adds its own files before asking the library for pictures by name. The cache tests
 * work on picture sources directly and check what is kept, dropped and repainted.
 */
#include "engine/render/picture.h"

#include <fstream>

#include "engine/render/draw/texture.h"
#include "engine/render/pixels.h"
#include "engine/render/svg/svg_library.h"
#include "engine/render/text/text_block.h"
#include "support/temp_folder.h"

namespace pan {
namespace {

using testing::HasSubstr;

class PictureTest : public testing::Test {
 protected:
  PictureTest() {
    // The brace inside the CSS comment must not end a rule, and a selector list must apply to both
    // of its classes.
    Write("style.css", "/* } */ .ink { fill: #00f } .warm, .hot { fill: url(#flame) }");
    // The gradient flame has no stops of its own and takes them from base. A single stop paints a
    // solid colour, so whatever uses flame comes out plain red.
    Write("defs.svg", R"(<svg><defs>
      <linearGradient id="base"><stop stop-color="#f00"/></linearGradient>
      <linearGradient id="flame" href="#base"/>
      <rect id="tile" width="10" height="10" class="hot"/>
    </defs></svg>)");
  }

  void Write(const std::string& file, std::string_view text) { std::ofstream(folder.path / file) << text; }

  // The folder must be declared before the library, which is built from its path and must be
  // destroyed before it. Files are written after the library exists, so it has to read them later
  // than its construction.
  TempFolder folder;
  SvgLibrary library{folder.path};
};

TEST_F(PictureTest, SymbolsReachTheirSheetTheSharedDefinitionsAndTheStyles) {
  // The symbols flame and tile share their ids with shared definitions. Their references must
  // still reach the gradient and the rectangle there, not the symbols themselves.
  Write("sheet.svg", R"svg(<svg><style>.leaf { fill: #0f0 }</style>
    <symbol id="inked" viewBox="0 0 10 10"><rect width="10" height="10"/></symbol>
    <symbol id="styled" viewBox="0 0 10 10" class="leaf"><rect width="10" height="10"/></symbol>
    <symbol id="flame" viewBox="0 0 10 10"><rect width="10" height="10" fill="url(#flame)"/></symbol>
    <symbol id="tile" viewBox="0 0 10 10"><use href="#tile"/></symbol>
    <symbol id="centred" viewBox="-2 -2 4 4"><rect x="-2" y="-2" width="4" height="4" class="warm"/></symbol>
    <symbol id="user" viewBox="0 0 10 10"><use href="#centred" x="5" y="5"/></symbol>
  </svg>)svg");
  // The last number is the count of pixels in that colour. The symbol user moves a 4 by 4 square
  // centred on the origin to (5, 5), so it covers 3 to 7 on both axes, which is 16 pixels.
  const std::tuple<const char*, Color, int> cases[] = {
      {"sheet:inked", kBlue, 100}, {"sheet:styled", kGreen, 100}, {"sheet:flame", kRed, 100},
      {"sheet:tile", kRed, 100},   {"sheet:user", kRed, 16},
  };
  for (const auto& [name, color, area] : cases) {
    Bitmap bitmap(10, 10);
    library.Get(name)->Paint(bitmap);
    EXPECT_THAT(bitmap.At(5, 5), LooksLike(color)) << name;
    EXPECT_EQ(CountPixels(bitmap, color), area) << name;
  }
  EXPECT_THAT(library.Check(), testing::IsEmpty());
}

TEST_F(PictureTest, BoxesAreUprightAndNamesAreInterned) {
  Write("pot.svg", R"(<svg viewBox="-10 -40 30 50" data-slice="1 2 3 4"/>)");
  const Picture pot(library.Get("pot"));
  // SVG counts y downwards and the box upwards: y from -40 to 10 becomes -10 to 40, while x stays
  // -10 to 20.
  EXPECT_EQ(pot.Box(), (Rect{{-10, -10}, {20, 40}}));
  EXPECT_EQ(pot.Slice(), (Insets{1, 2, 3, 4}));
  EXPECT_EQ(pot, Picture(library.Get("pot")));
  for (const char* name : {"pan", "pot:lid", "pot:", "../pot"}) {
    EXPECT_THROW(library.Get(name), Error) << name;
    // Find answers a name that leads nowhere with null, where Get throws. A file that exists but
    // cannot be parsed, like torn.svg below, makes Find throw as well.
    EXPECT_EQ(library.Find(name), nullptr) << name;
  }
  EXPECT_EQ(library.Find("pot"), pot.Source()->shared_from_this());
  Write("torn.svg", "<svg viewBox='0 0 1 1'>");
  EXPECT_THROW(library.Find("torn"), Error);
}

TEST_F(PictureTest, CheckNamesTheFileAndLineOfEachFault) {
  Write("a.svg", "<svg viewBox='0 0 1 1'>\n<g>\n</svg>");
  Write("b.svg", "<svg viewBox='0 0 1 1'>\n<use href='#gone'/>\n<g class='wram'/>\n<g x='1' x='2'/></svg>");
  Write("c.svg", "<svg>\n<symbol id='x' viewBox='0 0 0 1'/>\n<symbol id='y' viewBox='0 0 4 4' data-slice='3'/></svg>");
  EXPECT_THAT(library.Check(),
              testing::IsSupersetOf({HasSubstr("a.svg:3"), HasSubstr("b.svg:2"), HasSubstr("b.svg:3"),
                                     HasSubstr("b.svg:4"), HasSubstr("c.svg:2"), HasSubstr("c.svg:3")}));
}

TEST(BitmapTest, SurvivesPngAndRefusesWhatIsNoPicture) {
  const Bitmap original(3, 2, kGreen.WithAlpha(0.5f));
  const std::string png = original.EncodePng();
  EXPECT_EQ(Bitmap::Decode(png), original);
  // These are no bytes, text, a PNG cut off inside its header, a JPEG start followed by junk, and
  // a well-formed PNG that is refused for its width of 5000.
  const std::string bad[] = {"", "<svg/>", png.substr(0, 20), "\xff\xd8 nonsense", Bitmap(5000, 1).EncodePng()};
  for (const std::string& bytes : bad) EXPECT_FALSE(Bitmap::Decode(bytes)) << bytes.size();
}

TEST(TextureCacheTest, DropsTheLeastRecentlyUsedAndThoseOfDeadPictures) {
  constexpr size_t kEach = 8 * 8 * 4;
  std::vector<Picture> pictures;
  for (int i = 0; i < 3; ++i) pictures.emplace_back(Bitmap(8, 8, kRed));
  TextureCache cache;
  // The budget holds two textures. Pictures 0 and 1 are painted, then 0 is used again, which
  // leaves 1 the oldest; painting 2 therefore drops 1, and the last use of 0 needs no fourth
  // painting.
  for (const int index : {0, 1, 0, 2, 0}) {
    cache.Get(*pictures[index].Source(), {8, 8}, 0);
    cache.FinishFrame(2 * kEach);
  }
  EXPECT_EQ(cache.PaintCount(), 3);
  EXPECT_EQ(cache.ByteCount(), 2 * kEach);
  // The cache must not keep pictures alive: once they are gone, the next FinishFrame frees their
  // textures although the budget would still hold them.
  pictures.clear();
  cache.FinishFrame(2 * kEach);
  EXPECT_EQ(cache.ByteCount(), 0);
}

// Pictures are painted several at a time; the libraries that paint them must give what one thread alone gives.
TEST(TextureCacheTest, PaintsOnSeveralThreadsAsOnOne) {
  // A spread of the art, and text in every script.
  constexpr size_t kEveryNth = 20;
  std::vector<std::shared_ptr<const PictureSource>> sources;
  const std::vector<std::string> names = SvgLibrary::Shipped().List();
  for (size_t i = 0; i < names.size(); i += kEveryNth) sources.push_back(SvgLibrary::Shipped().Get(names[i]));
  for (const char* text : {"Burger <b>grill</b>", "Бургерная", "ハンバーガー", "汉堡店", "햄버거 가게"}) {
    // The byte e3 begins the UTF-8 form of katakana, so of these texts only the Japanese one sets
    // the flag.
    sources.push_back(TextBlock::LayOut({.markup = text, .style = {.outline = 4}, .japanese = text[0] == '\xe3'}));
  }
  constexpr PixelSize kSize{48, 48};
  std::vector<Bitmap> alone;
  for (const auto& source : sources) source->Paint(alone.emplace_back(kSize.width, kSize.height));
  // A new cache each round forces everything to be painted again, giving differences in timing a
  // second chance to show.
  for (int round = 0; round < 2; ++round) {
    TextureCache cache;
    std::vector<std::shared_ptr<const Texture>> textures;
    for (const auto& source : sources) textures.push_back(cache.Get(*source, kSize, 0));
    cache.FinishFrame(SIZE_MAX);
    // The comparison is exact, without the tolerance of LooksLike, and happens only after
    // FinishFrame.
    for (size_t i = 0; i < sources.size(); ++i) ASSERT_TRUE(textures[i]->bitmap == alone[i]) << "picture " << i;
  }
}

}  // namespace
}  // namespace pan
