/*
 * Tries scrolling lists, a text reveal and an adjusted canvas on small layouts written in place.
 * Each test shows a layout, acts on it by touch or by calling the widget, lets time pass and then
 * reads positions or colours. The waits are part of the checks, since the widgets get to their
 * goal over several frames.
 */
#include "core/widgets/scroll_helpers.h"
#include "core/widgets/simple_scroll_snap.h"
#include "core/widgets/vertex_reveal_animation.h"
#include "engine/render/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "support/panel_test.h"

namespace pan {
namespace {

using ScreenWidgetTest = PanelTest;

TEST_F(ScreenWidgetTest, APagedListSettlesOnAPageAndKeepsItsDotsInStep) {
  Node& root = Show(R"(
    <ScrollView name="Pages" size="600 300" axis="Horizontal">
      <SimpleScrollSnap startingPanel="2" pagination="#Dots"/>
      <Row name="Strip" anchor="Left" pivot="Left"><Repeat count="4" from="0"><Node name="Page$i" size="600 300"/></Repeat></Row>
    </ScrollView>
    <Row name="Dots" y="-300"><Repeat count="4" from="0"><Toggle name="Dot$i" size="90"/></Repeat></Row>)");
  // Waits for the list to settle, then expects the page in the middle and its dot alone switched
  // on. That dot cannot be tapped, as its page is already showing.
  const auto expectPage = [&](int page) {
    driver->Wait(1);
    EXPECT_NEAR(root.At("Strip").Child(page).WorldPosition().x, 0, 0.01);
    for (int i = 0; i < 4; ++i) {
      const Toggle& dot = root.At("Dots").Child(i).Require<Toggle>();
      EXPECT_EQ(dot.IsOn(), i == page);
      EXPECT_EQ(dot.IsInteractable(), i != page);
    }
  };
  // Pages count from 0, so the starting panel 2 is the third of four.
  expectPage(2);
  // Dragging to the right pulls the page before into view, from 2 to 1.
  driver->Drag({-200, 0}, {200, 0});
  expectPage(1);
  driver->Tap("Dot3");
  expectPage(3);
}

TEST_F(ScreenWidgetTest, ArrowsAndNamesMoveAStripWithinItsEnds) {
  Node& root = Show(R"(
    <ScrollView name="List" size="600 300" axis="Horizontal">
      <ScrollBtnController scrollRect="#." value="0.7"/>
      <ScrollSnapController panel="#Strip" content="#Strip"/>
      <Row name="Strip" anchor="Left" pivot="Left"><Repeat values="a b c d e"><Node name="$i" size="400"/></Repeat></Row>
    </ScrollView>)");
  Node& list = root.At("List");
  // One press moves the list by 0.7 of its range. The second would reach 1.4 and is held at the
  // end, 1.
  for (const float expected : {0.7f, 1.f}) {
    list.Require<ScrollBtnController>().OnRightScroll();
    driver->Wait(0.3);
    EXPECT_NEAR(list.Require<ScrollView>().NormalizedPosition().x, expected, 0.001);
  }
  auto& snap = list.Require<ScrollSnapController>();
  snap.ReDstance();
  snap.MoveToObject("c");
  // An unknown name is ignored, and the move to "c" goes on.
  snap.MoveToObject("nothing");
  driver->Until([&] { return !snap.IsMoving(); });
  EXPECT_NEAR(root.At("Strip").position.x, -550, 20);
}

TEST_F(ScreenWidgetTest, ARevealTakesThirteenStepsForThreeLettersEvenIfTheLastIsBlank) {
  Node& text = Show(R"(<Label name="Text"><VertexRevealAnimation/></Label>)").At("Text");
  // Two letters and a blank: the blank counts as the third letter, although nothing of it can be
  // seen.
  text.Require<Label>().text = "ab ";
  int completions = 0;
  text.Require<VertexRevealAnimation>().OnCompleteAnimationFadeIn.Connect([&] { ++completions; });
  text.Require<VertexRevealAnimation>().StartAnimateVertexFadeInColors();
  // At the usual speed a step lasts 0.24 s, and the thirteenth comes after twelve of them.
  constexpr double kStep = 0.24;
  // Stops 0.2 of a step before the thirteenth, when the last letter is not yet opaque. One more
  // step leads to 12.8, past the end, where a single completion must have been reported.
  driver->Wait(11.8 * kStep);
  EXPECT_EQ(completions, 0);
  EXPECT_LT(text.Require<Label>().letterColors.at(2).a, 1);
  driver->Wait(kStep);
  EXPECT_EQ(completions, 1);
}

TEST_F(ScreenWidgetTest, AnAdjustedCanvasStillFillsTheScreen) {
  Node& canvas = Show(R"(<Canvas name="Canvas"><CanvasDynamicAdjust/></Canvas>)").At("Canvas");
  EXPECT_NEAR(*canvas.Require<Canvas>().Match(), 0.571, 0.001);
  // The window changes shape while the canvas is showing, so the adjustment has to be made again.
  driver->Push(ResizeEvent{1280, 800});
  driver->Step(2);
  EXPECT_GT(canvas.scale.x, 1);
  // With a scale above 1 the canvas covers 1200 units in height, so its own height is less than
  // that.
  EXPECT_NEAR(canvas.WorldRect().Size().y, 1200, 0.01);
}

}  // namespace
}  // namespace pan
