/*
 * Shows small scenes written as markup and judges what is drawn from them. Some tests probe
 * captured pixels. Others give the same draw list to Composite, which draws it whole, and to a
 * Compositor, which keeps its frame between calls, and demand equal bitmaps. A third group counts
 * the frames on which the draw list or the picture changes. Pacing and the time scale are global,
 * so the tests that change them put them back at the end.
 */
#include <functional>

#include "engine/render/draw/compositor.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/particle_system.h"
#include "engine/render/pixels.h"
#include "engine/render/renderer.h"
#include "engine/scene/screen.h"
#include "support/stage.h"

namespace pan {
namespace {

/// Red on the left and blue on the right, 40 x 20.
Picture Flag() {
  Bitmap bitmap(40, 20, kBlue);
  // The bitmap starts out blue, and the left 20 of the 40 pixels in each row are painted over.
  for (int y = 0; y < bitmap.Height(); ++y) std::fill_n(bitmap.Row(y), 20, ToPixel(kRed));
  return Picture(std::move(bitmap));
}

class DrawingTest : public StageTest {
 protected:
  /// An image of the flag with these attributes, in a frame of 100 x 100.
  Bitmap ShootFlag(std::string_view attributes) {
    Node& root = Show(fmt::format("<Node name='Frame' size='100 100'><Image name='It' {}/></Node>", attributes));
    // The flag exists in memory alone, so it is set here and not named in the markup.
    root.At("It").Require<Image>().picture = Flag();
    return Renderer::Get().Capture(root.At("Frame"));
  }
};

TEST_F(DrawingTest, ImagesArePlacedFittedFilledAndColoured) {
  // A pixel and the colour expected there. Many cases pair a probe just inside an edge with one
  // just outside it.
  struct Probe {
    int x;
    int y;
    Color color;
  };
  // Unchanged, the flag covers x 30 to 69 and y 40 to 59 of the frame. Rows count downwards while
  // y in the markup points up, so y='30' moves it to rows 10 to 29. Without a fit, a size of 80 x
  // 80 keeps the shape and gives 80 x 40. A fill of 0.25 leaves 10 of the 40 columns or 5 of the
  // 20 rows, and a radial one runs clockwise from the top.
  const std::pair<const char*, std::vector<Probe>> cases[] = {
      {"y='30'", {{30, 10, kRed}, {69, 29, kBlue}, {29, 10, kClear}, {69, 30, kClear}}},
      {"scale='-1 1'", {{30, 50, kBlue}, {69, 50, kRed}}},
      {"rotation='90'", {{50, 35, kBlue}, {50, 65, kRed}, {35, 50, kClear}}},
      {"size='80 80'", {{10, 30, kRed}, {10, 29, kClear}}},
      {"size='80 0'", {{10, 30, kRed}, {10, 29, kClear}}},
      {"size='80 80' fit='stretch'", {{10, 10, kRed}, {89, 89, kBlue}}},
      {"size='80 80' fit='cover'", {{10, 10, kRed}, {9, 10, kClear}}},
      {"size='70 80' fit='tile'", {{20, 80, kRed}, {40, 80, kBlue}, {60, 80, kRed}, {84, 80, kBlue}, {85, 80, kClear}}},
      {"fill='0.25'", {{39, 50, kRed}, {40, 50, kClear}}},
      {"fill='0.25' fillMode='left'", {{60, 50, kBlue}, {59, 50, kClear}}},
      {"fill='0.25' fillMode='up'", {{35, 55, kRed}, {35, 54, kClear}}},
      {"fill='0.25' fillMode='down'", {{35, 44, kRed}, {35, 45, kClear}}},
      {"fill='0.25' fillMode='radial'", {{69, 40, kBlue}, {60, 55, kClear}, {45, 45, kClear}}},
      {"fill='0.75' fillMode='radial'", {{69, 59, kBlue}, {30, 59, kRed}, {45, 45, kClear}}},
      {"color='#808080' alpha='0.5'", {{35, 50, {0.5f, 0, 0, 0.5f}}}},
      {"grey='1'", {{35, 50, {0.3f, 0.3f, 0.3f, 1}}}},
  };
  for (const auto& [attributes, probes] : cases) {
    const Bitmap shot = ShootFlag(attributes);
    for (const auto& [x, y, color] : probes) {
      // Colours are compared without alpha multiplied in: a half grey tint at half alpha gives a
      // red of 0.5, not 0.25.
      EXPECT_THAT(shot.At(x, y), LooksLike(color)) << attributes << " at " << x << ", " << y;
    }
  }
}

TEST_F(DrawingTest, MasksCutAndNearerThingsBlendOverFartherOnes) {
  // The blue fill comes first in the markup, yet its z of -1 brings it nearer, so it blends over
  // the red. The mask cuts the red from 100 x 100 down to 20 x 30.
  Node& root = Show(R"(<Node name="Frame" size="100 100">
    <Fill size="10 10" color="#0000ff80" z="-1"/>
    <Node size="20 30" mask="true"><Fill size="100 100" color="#ff0000"/></Node>
  </Node>)");
  const Bitmap shot = Renderer::Get().Capture(root.At("Frame"));
  EXPECT_EQ(CountPixels(shot, kRed), 20 * 30 - 10 * 10);
  EXPECT_EQ(CountPixels(shot, {0.5f, 0, 0.5f, 1}), 10 * 10);
}

TEST_F(DrawingTest, PatchesMeetWithoutGapOrOverlap) {
  // Half alpha makes seams visible: two overlapping pieces would give 0.75, and a gap less than
  // 0.5.
  for (const char* pose :
       {"", "x='0.5' y='0.5'", "rotation='33'", "scale='1.37 0.9'", "fill='0.99' fillMode='radial'"}) {
    Node& root = Show(fmt::format(R"(<Node name="Frame" size="21 21">
      <Image picture="kit/frames:solid" size="33 37" alpha="0.5" {}/></Node>)",
                                  pose));
    const Bitmap shot = Renderer::Get().Capture(root.At("Frame"));
    // Looks below the middle, because the sliver that a radial fill of 0.99 leaves out lies above
    // it.
    for (int y = 11; y < 21; ++y) {
      for (int x = 0; x < 21; ++x) ASSERT_NEAR(shot.At(x, y).a, 0.5, 0.02) << pose << " at " << x << ", " << y;
    }
  }
}

// A spotlight's veil is a picture with a window in it and plain fills around it, each set on the pixel grid by itself:
// wherever the light stands and whatever the scale, the pieces meet with neither a darker line where two overlap nor
// a lighter one where neither quite reaches.
TEST_F(DrawingTest, AVeilAroundALightIsOneEvenShadeAtEveryScale) {
  // The veil's shade over white, and how far from the middle the light's window and glow reach.
  const Color veil = Color::Rgb(0x24100c).WithAlpha(0.62f);
  // The veil blended over white by hand, as c * a + 1 - a. For red that is 0.141 * 0.62 + 0.38,
  // about 0.47.
  const Color overWhite{veil.r * veil.a + 1 - veil.a, veil.g * veil.a + 1 - veil.a, veil.b * veil.a + 1 - veil.a, 1};
  constexpr float kGlowReach = 0.5f;
  const Vec2 screens[] = {{1280, 720}, {1024, 768}, {1680, 720}, {500, 700}, {1366, 768}};
  // The fractions keep the light off the pixel grid, so that the pieces around it have to be
  // rounded.
  const Vec2 places[] = {{392.6f, -168.3f}, {-417.35f, 211.8f}, {0.4f, 0.6f}};
  for (const Vec2 pixels : screens) {
    Screen::Get().Resize(pixels);
    for (const Vec2 place : places) {
      Node& root = Show(R"(<Canvas name="Canvas">
        <Fill name="Ground" stretch="Screen" color="#ffffff"/>
        <TipLight name="Light" size="337.7"/>
      </Canvas>)");
      Node& light = root.At("Canvas/Light");
      light.SetPosition(place);
      Step();
      const Bitmap shot = Renderer::Get().Screenshot();
      const Rect lit = Screen::ToPixels().Bounds(light.WorldRect());
      const Vec2 centre = lit.Centre();
      // The light's reach is half its width on the screen, and two more pixels leave room for its
      // soft edge.
      const float clear = lit.Size().x * kGlowReach + 2;
      int uneven = 0;
      std::string first;
      for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
          // Measured from the pixel's centre. Pixels within the light's reach are left out, and
          // those close enough to the expected shade pass; the rest count as uneven.
          if ((Vec2{x + 0.5f, y + 0.5f} - centre).Length() < clear || Difference(shot.At(x, y), overWhite) < 0.02f) {
            continue;
          }
          // Keeps the first uneven pixel for the message, since a seam may bring hundreds.
          if (uneven++ == 0) first = fmt::format("{:08x} at {}, {}", ToPixel(shot.At(x, y)), x, y);
        }
      }
      EXPECT_EQ(uneven, 0) << pixels.x << "x" << pixels.y << ", the light at " << place.x << ", " << place.y
                           << ", first " << first;
    }
  }
}

TEST_F(DrawingTest, NineSlicedCornersKeepTheirSize) {
  // Captures the top left 28 x 28 units at twice the scale. The anchor and pivot hold that corner
  // in place whatever the image's size.
  const auto corner = [&](const char* size) {
    Node& root = Show(fmt::format(R"(<Node name="Frame" size="28 28">
      <Image picture="kit/frames:rounded" size="{}" anchor="TopLeft" pivot="TopLeft"/></Node>)",
                                  size));
    return Renderer::Get().Capture(root.At("Frame"), 2);
  };
  // Proves that the corner has clear pixels, as two plain square corners would be equal too.
  EXPECT_GT(CountPixels(corner("80 80"), kClear), 0);
  EXPECT_TRUE(corner("80 80") == corner("500 133"));
}

TEST_F(DrawingTest, AnimatedScaleReusesRastersAndComesToRestSharp) {
  Screen::Get().Resize({640, 360});
  Renderer& renderer = Renderer::Get();
  Node& coin = Show("<Image name='Coin' picture='kit/icons:gold'/>").At("Coin");
  // Showing a node paints nothing yet; that waits for a frame.
  EXPECT_EQ(renderer.Textures().PaintCount(), 0);
  for (int i = 0; i < 100; ++i) {
    // The scale runs from 0.7 to 0.7 + 0.013 * 99, about 1.99, in a hundred different sizes.
    coin.SetScale(Vec2::All(0.7f + 0.013f * i));
    renderer.NextFrame();
  }
  // So one raster has to serve many sizes while the scale is moving.
  EXPECT_LE(renderer.Textures().PaintCount(), 4);
  Bitmap resting;
  // The first frame without a change must already be as sharp as a screenshot drawn afresh.
  Composite(renderer.NextFrame(), resting);
  EXPECT_TRUE(resting == renderer.Screenshot());
}

// Each change draws again only part of the kept frame, which must come out as the frame drawn whole.
TEST_F(DrawingTest, AKeptFrameDrawsOnlyWhatChangedAndMatchesAWholeOne) {
  Screen::Get().Resize({320, 180});
  Node& root = Show(R"(
    <Image name="Back" picture="kit/frames:popup" size="1500 900"/>
    <Image name="Coin" picture="kit/icons:gold" x="-300"/>
    <Image name="Turned" picture="kit/icons:gold" x="300" rotation="20" scale="2"/>
    <Fill name="Bar" size="400 100" y="-300" color="#0000ff60"/>
    <Node name="Cut" size="300 300" x="600" mask="true"><Label style="title" fontSize="150" text="Cut"/>
      <Image name="Inner" picture="kit/icons:gold" x="100"/>
    </Node>)");
  Node& coin = root.At("Coin");
  Node& turned = root.At("Turned");
  Node& bar = root.At("Bar");
  // The changes build on one another, so their order matters: the coin has to vanish before it can
  // appear.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"nothing", [] {}},
      {"a small move",
       [&] {
         coin.SetPosition(coin.position + Vec2{0.3f, 0});
       }},
      {"a turn", [&] { turned.SetRotation(turned.rotation + 7); }},
      {"a tint", [&] { bar.Require<Fill>().color = Color::Rgb(0xff8000).WithAlpha(0.5f); }},
      {"a vanishing", [&] { coin.SetActive(false); }},
      {"an appearance", [&] { coin.SetActive(true); }},
      {"a new order", [&] { bar.SetSiblingIndex(1); }},
      {"a new text", [&] { root.At("Cut").Require<Label>().text = "Cot"; }},
      {"a move under the mask",
       [&] {
         Node& inner = root.At("Inner");
         inner.SetPosition(inner.position - Vec2{40, 0});
       }},
  };
  Compositor compositor;
  // The first draw fills the kept frame, so that the draws in the loop can be partial.
  compositor.Draw(Renderer::Get().NextFrame());
  for (const auto& [change, make] : changes) {
    make();
    DrawList list = Renderer::Get().NextFrame();
    Bitmap whole;
    // Comes before the compositor's draw, which takes the list away.
    Composite(list, whole);
    int area = 0;
    // Draw returns the boxes that it painted again.
    for (const PixelBox& box : compositor.Draw(std::move(list))) area += box.Area();
    EXPECT_TRUE(compositor.Frame() == whole) << change;
    // Less than half of the 57,600 pixels.
    EXPECT_LT(area, 320 * 180 / 2) << change;
    // The area must be zero for the case without a change, and above zero for the others.
    EXPECT_EQ(area == 0, std::string_view(change) == "nothing") << change;
  }
}

// What stays below the changes is drawn once into a backdrop, and stays true when something under it changes in place,
// appears or vanishes; once the changes lie below it, it goes.
TEST_F(DrawingTest, AKeptFrameOverABackdropMatchesAWholeOne) {
  Screen::Get().Resize({320, 180});
  Node& root = Show(R"(
    <Image name="Back" picture="kit/frames:popup" size="1500 900"/>
    <Fill name="Bar" size="400 100" y="-300" color="#0000ff60"/>
    <Image name="Low" picture="kit/icons:gold" x="-500"/>
    <Image name="Hidden" picture="kit/icons:gold" x="-400" y="100" active="false"/>
    <Fill name="Veil" size="1920 1080" color="#00000040"/>
    <Image name="Coin" picture="kit/icons:gold" x="-300"/>)");
  Node& coin = root.At("Coin");
  Node& low = root.At("Low");
  Compositor compositor;
  // One stage of the test: make is called once, and then the moving node is shifted on each of the
  // given frames.
  struct Step {
    int frames;
    Node* moving;
    std::function<void()> make;
    /// How many of the list's last items are not in the backdrop once the frames are drawn: the moving one and those
    /// above it.
    size_t above;
  };
  // The long stages give a backdrop time to form; the short ones change something beneath it and
  // must find it still true. In the last stage Low moves, with Veil and Coin above it, so three
  // items stay out. Hidden is inactive again by then.
  const Step steps[] = {
      {40, &coin, [] {}, 1},
      {1, &coin, [&] { root.At("Bar").Require<Fill>().color = Color::Rgb(0xff8000).WithAlpha(0.5f); }, 1},
      {1, &coin,
       [&] {
         low.SetPosition({-480, 20});
       },
       1},
      {1, &coin, [&] { root.At("Hidden").SetActive(true); }, 1},
      {40, &coin, [] {}, 1},
      {1, &coin, [&] { root.At("Hidden").SetActive(false); }, 1},
      {60, &low, [] {}, 3},
  };
  for (const auto& [frames, moving, make, above] : steps) {
    make();
    size_t items = 0;
    for (int i = 0; i < frames; ++i) {
      // The item goes 9 units to the right and up or down by turns, so it differs on each frame.
      moving->SetPosition(moving->position + Vec2{9, i % 2 == 0 ? 4.f : -4.f});
      DrawList list = Renderer::Get().NextFrame();
      items = list.items.size();
      Bitmap whole;
      Composite(list, whole);
      compositor.Draw(std::move(list));
      // Checked on each frame, because a stale backdrop could show for a single frame and then be
      // replaced.
      ASSERT_TRUE(compositor.Frame() == whole) << "frame " << i << " of " << frames;
    }
    // The list's size minus the items that must stay out: everything beneath the moving one has to
    // be in the backdrop.
    EXPECT_EQ(compositor.BackdropItems(), items - above) << frames << " frames of " << moving->name;
  }
}

// What is counted towards a backdrop follows the items' depth as the list grows and shrinks, so that the backdrop is
// chosen within the list drawn and stays under the item that moves.
TEST_F(DrawingTest, ABackdropIsChosenWithinTheListAsItGrowsAndShrinks) {
  struct Frames {
    int count;
    /// Small boxes in rows, and over them a large one that moves on every frame.
    size_t boxes;
    /// More small boxes in rows further down, drawn before the others.
    size_t lower = 0;
  };
  // Builds the draw list by hand, without a scene, so the number and depth of the items are
  // exactly known.
  const auto list = [](const Frames& frames, int step) {
    DrawList list{.size = {320, 180}, .background = Color::Rgb(0xffffff)};
    const auto box = [&](size_t i, float top) {
      // Forty boxes to a row, 7 pixels apart: the last begins at 39 * 7 + 4 = 277 and ends at 281,
      // within the width of 320.
      const Vec2 corner{static_cast<float>(i % 40) * 7 + 4, static_cast<float>(i / 40) * 7 + top};
      list.items.push_back({.shape = Rect{corner, corner + Vec2{4, 4}}, .tint = kBlue.WithAlpha(0.5f)});
    };
    // These go in first, so when they appear the other boxes move 20 places up the list although
    // nothing about them changes.
    for (size_t i = 0; i < frames.lower; ++i) box(i, 60);
    for (size_t i = 0; i < frames.boxes; ++i) box(i, 4);
    // Eight positions in turn, from 10 to 150, so the large box moves on each frame.
    const Vec2 corner{static_cast<float>(step % 8) * 20 + 10, 100};
    list.items.push_back({.shape = Rect{corner, corner + Vec2{40, 40}}, .tint = kRed.WithAlpha(0.5f)});
    return list;
  };
  // The last number is the size expected of the backdrop: everything below the moving box. That is
  // 2 after shrinking, where a backdrop chosen from the earlier 39 would be longer than the list,
  // and 39 + 20 = 59 after growing.
  const std::tuple<const char*, std::vector<Frames>, size_t> cases[] = {
      // The counting ends on the frame where most of the list has gone.
      {"shrinking", {{1, 39}, {19, 39}, {1, 2}}, 2},
      {"growing below", {{1, 39}, {9, 39}, {11, 39, 20}}, 59},
  };
  for (const auto& [name, frames, backdrop] : cases) {
    Compositor compositor;
    int step = 0;
    for (const Frames& each : frames) {
      for (int i = 0; i < each.count; ++i) {
        // The step runs on from one stage to the next, so the large box also moves where the list
        // changes its size.
        DrawList next = list(each, ++step);
        Bitmap whole;
        Composite(next, whole);
        compositor.Draw(std::move(next));
        ASSERT_TRUE(compositor.Frame() == whole) << name << ", frame " << step;
      }
    }
    EXPECT_EQ(compositor.BackdropItems(), backdrop) << name;
  }
}

// A change under something opaque that stays is not drawn again where it is hidden, in both the frame before and after.
TEST_F(DrawingTest, AKeptFrameSkipsWhatOpaqueThingsHide) {
  Screen::Get().Resize({320, 180});
  Node& root = Show(R"(
    <Image name="Back" picture="kit/frames:popup" size="1500 900"/>
    <Image name="Coin" picture="kit/icons:gold" x="-200"/>
    <Fill name="Lid" size="600 600" x="-200" color="#208040"/>
    <Image name="Flag" size="400 400" x="300" fit="Stretch"/>
    <Image name="Glass" size="400 400" x="300" fit="Stretch" alpha="0.5"/>)");
  root.At("Flag").Require<Image>().picture = Flag();
  // The half clear copy lies over the opaque flag, which must go on hiding the coin all the same.
  root.At("Glass").Require<Image>().picture = Flag();
  Node& coin = root.At("Coin");
  Compositor compositor;
  compositor.Draw(Renderer::Get().NextFrame());
  // Each move is judged by where the coin was as well as where it goes. The last is seen although
  // it ends under the lid, because the place that the coin leaves has to be drawn again.
  const std::tuple<const char*, Vec2, bool> moves[] = {
      {"under the lid", {-220, 10}, false},     {"under the stretched flag", {300, 0}, false},
      {"half out of the flag", {440, 0}, true}, {"half out of the lid", {-520, 0}, true},
      {"under the lid again", {-200, 0}, true},
  };
  for (const auto& [where, position, seen] : moves) {
    coin.SetPosition(position);
    DrawList list = Renderer::Get().NextFrame();
    Bitmap whole;
    Composite(list, whole);
    int area = 0;
    for (const PixelBox& box : compositor.Draw(std::move(list))) area += box.Area();
    EXPECT_TRUE(compositor.Frame() == whole) << where;
    EXPECT_EQ(area > 0, seen) << where;
  }
}

// A window poses slow things on beats and holds what has moved less than a pixel, so they change on few frames;
// the lab and the tests see every frame.
TEST_F(DrawingTest, InAWindowSlowMotionChangesFewFrames) {
  Screen::Get().Resize({640, 360});
  Node& root = Show(R"(
    <Image name="Pulse" picture="kit/icons:gold" x="-400">
      <Animator play="pulse"><Clip name="pulse" length="1" loop="true" pace="20"><Track scale="1 1.2 1"/></Clip></Animator>
    </Image>
    <Image name="Drifter" picture="kit/icons:gold"/>
    <Image name="Runner" picture="kit/icons:gold" x="400"/>)");
  const auto changedFrames = [&](const char* mover, float unitsPerFrame) {
    const std::string moving = mover;
    // The other two are switched off, so a difference between lists comes from the mover alone.
    for (const char* name : {"Pulse", "Drifter", "Runner"}) root.At(name).SetActive(name == moving);
    Node& node = root.At(mover);
    int changed = 0;
    DrawList last = Renderer::Get().NextFrame();
    for (int i = 0; i < 60; ++i) {
      node.SetPosition(node.position + Vec2{unitsPerFrame, 0});
      Step();
      DrawList list = Renderer::Get().NextFrame();
      // Adds one for each frame whose list differs from the one before.
      changed += list != last;
      last = std::move(list);
    }
    return changed;
  };
  // A unit is a third of a pixel here.
  EXPECT_EQ(changedFrames("Drifter", 0.3f), 60) << "unpaced";
  Time::SetPaced(true);
  // A second at twenty poses gives at most 20 changes, and a pose that comes out like the last is
  // not counted.
  EXPECT_THAT(changedFrames("Pulse", 0), testing::AllOf(testing::Ge(10), testing::Le(20))) << "posed 20 times";
  // 0.3 units make 0.1 pixel a frame, so 60 frames cover 6 pixels, and a change for each whole
  // pixel makes about six.
  EXPECT_THAT(changedFrames("Drifter", 0.3f), testing::AllOf(testing::Ge(4), testing::Le(12)));
  // Nine units are 3 pixels a frame, too much to be held back.
  EXPECT_EQ(changedFrames("Runner", 9), 60);
  // What stops comes to rest where it is, sharp, within half a second.
  for (int i = 0; i < 31; ++i) {
    Step();
    Renderer::Get().NextFrame();
  }
  Bitmap resting;
  Composite(Renderer::Get().NextFrame(), resting);
  EXPECT_TRUE(resting == Renderer::Get().Screenshot());
  Time::SetPaced(false);
}

TEST_F(DrawingTest, AFrameOfSlowMotionAloneWillNotChangeBeforeTheNextBeat) {
  Screen::Get().Resize({640, 360});
  Node& root = Show(R"(
    <Image name="Drifter" picture="kit/icons:gold"/>
    <Image name="Runner" picture="kit/icons:gold"/>
    <Label name="Counter" text="0" size="200 80"/>
    <ParticleSystem name="Twinkle" rate="30" life="2" speed="40" clock="real" pace="20"/>
    <ParticleSystem name="Burst" rate="30" life="2" speed="40" clock="real"/>)");
  for (const char* name : {"Twinkle", "Burst"}) {
    root.At(name).Require<ParticleSystem>().pictures = {Picture(Bitmap(8, 8, kGreen))};
  }
  // What is shown, how far it moves on each frame, and whether some of its changes must leave the
  // renderer settled, meaning that nothing more changes until the next beat.
  struct Case {
    const char* node;
    float unitsPerFrame;
    bool settles;
  };
  // A unit is a third of a pixel here.
  const Case cases[] = {
      {"Drifter", 0.3f, true}, {"Runner", 9, false}, {"Counter", 0, false}, {"Twinkle", 0, true}, {"Burst", 0, false}};
  Time::SetPaced(true);
  for (const Case& c : cases) {
    for (const Case& other : cases) root.At(other.node).SetActive(other.node == c.node);
    Node& node = root.At(c.node);
    // Gives the particles time to appear and the node just switched on time to come to rest.
    Run(0.5);
    DrawList last = Renderer::Get().NextFrame();
    int settled = 0;
    for (int i = 0; i < 60; ++i) {
      // Read before the next frame is made, as it has to tell what was promised for this one.
      const bool wasSettled = Renderer::Get().IsSettled();
      node.SetPosition(node.position + Vec2{c.unitsPerFrame, 0});
      // Of the five nodes, Counter alone has a label. Its text changes on each frame, which must
      // keep the renderer from settling.
      if (const Ref<Label> label = node.Get<Label>()) label->SetText(std::to_string(i));
      Step();
      DrawList list = Renderer::Get().NextFrame();
      const bool changed = list != last;
      last = std::move(list);
      // Slow motion is let go on the beats that it shares, twenty a second.
      if (changed && wasSettled && !Time::OnBeat(20, Clock::Real)) {
        ADD_FAILURE() << c.node << " changed off the beat at frame " << i << " after a settled one";
      }
      if (changed && Renderer::Get().IsSettled()) ++settled;
    }
    EXPECT_EQ(settled > 0, c.settles) << c.node << ": " << settled << " settled changes";
  }
  Time::SetPaced(false);
}

TEST_F(DrawingTest, AbsurdTransformsAreHarmless) {
  Screen::Get().Resize({64, 36});
  Node& root = Show("<Image name='It'/>");
  Node& node = root.At("It");
  node.Require<Image>().picture = Flag();
  // Runs from zero through values near the limits of float to infinity and NaN, each set in turn
  // as scale, position and size.
  for (const float value : {0.f, 1e-30f, 1e-3f, -1e6f, 1e18f, 1e38f, INFINITY, NAN}) {
    const std::pair<const Vec2*, void (Node::*)(Vec2)> properties[] = {
        {&node.scale, &Node::SetScale}, {&node.position, &Node::SetPosition}, {&node.size, &Node::SetSize}};
    for (const auto& [property, set] : properties) {
      // A copy, not a reference, so that it still holds the old value after the setter has run.
      // Putting it back keeps the cases apart.
      const Vec2 before = *property;
      (node.*set)({value, 1});
      Bitmap frame;
      Composite(Renderer::Get().NextFrame(), frame);
      // The pixel in the middle must still be opaque, so the frame was painted whatever became of
      // the image.
      EXPECT_EQ(frame.At(32, 18).a, 1) << value;
      (node.*set)(before);
    }
  }
}

TEST_F(DrawingTest, ParticlesFlyOnTheirClockAndCleanUp) {
  Node& root = Show(R"(<Node name="Frame" size="400 400">
    <ParticleSystem name="Burst" burst="1" speed="200" angle="0" gravity="400" destroyWhenDone="true"/>
    <ParticleSystem name="Stream" rate="20" life="0.5" clock="real"/>
  </Node>)");
  const Ref<ParticleSystem> burst = root.At("Burst").Get<ParticleSystem>();
  auto& stream = root.At("Stream").Require<ParticleSystem>();
  burst->pictures = {Picture(Bitmap(20, 20, kGreen))};
  // In 0.45 seconds the particle flies 200 * 0.45 = 90 to the right and falls 400 * 0.45² / 2,
  // about 40. From the middle of the frame at 200, 200 that leads to 290, 240.
  Run(0.45);
  // Stops the game's clock but not the real one: the burst hangs where it is while the stream runs
  // on.
  Time::SetScale(0);
  Run(2);
  EXPECT_THAT(Renderer::Get().Capture(root.At("Frame")).At(290, 240), LooksLike(kGreen));
  // Twenty a second, living half a second each, make about 10 at a time.
  EXPECT_NEAR(stream.ParticleCount(), 10, 1);

  Time::SetScale(1);
  stream.Stop();
  // Longer than the half second that the stream's last particles live, so none is left and it no
  // longer plays.
  Run(0.7);
  EXPECT_FALSE(stream.IsPlaying());
  // The burst destroyed itself once it was done, and the reference tells.
  EXPECT_FALSE(burst);
}

TEST_F(DrawingTest, APacedEffectIsDrawnAnewOnlyOnItsBeats) {
  Node& root = Show(R"(<Node name="Frame" size="200 200">
    <ParticleSystem name="Twinkle" rate="30" life="2" speed="40" spin="90" clock="real" pace="20"/>
  </Node>)");
  root.At("Twinkle").Require<ParticleSystem>().pictures = {Picture(Bitmap(8, 8, kGreen))};
  // Counts the frames whose captured pixels differ from those of the frame before.
  const auto changes = [&](int frames) {
    int changed = 0;
    Bitmap last = Renderer::Get().Capture(root);
    for (int i = 0; i < frames; ++i) {
      Step();
      Bitmap now = Renderer::Get().Capture(root);
      changed += !(now == last);
      last = std::move(now);
    }
    return changed;
  };
  // Lets particles appear first, because an empty effect would not change from one frame to the
  // next.
  Run(0.5);
  EXPECT_EQ(changes(60), 60) << "unpaced, as the lab and tests run";
  Time::SetPaced(true);
  // At a pace of 20 a second, one frame in three brings a new picture: 60 / 3 = 20.
  EXPECT_EQ(changes(60), 20);
  Time::SetPaced(false);
}

}  // namespace
}  // namespace pan
