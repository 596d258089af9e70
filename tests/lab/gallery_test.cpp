/*
 * Checks two detectors of faulty layout on scenes built for the purpose. CutSights reports widgets
 * and words that are partly hidden by a frame or the screen's edge, and BareEdges reads a
 * screenshot for sides that the backdrop does not reach.
 */
#include "lab/gallery.h"

#include <gmock/gmock.h>

#include "engine/render/renderer.h"
#include "engine/scene/screen.h"
#include "support/stage.h"

namespace pan::lab {
namespace {

using testing::UnorderedElementsAre;
using GalleryTest = StageTest;

TEST_F(GalleryTest, AWidgetOrWordsThatAFrameHidesInPartAreCut) {
  Show(R"(
    <Canvas name="Canvas">
      <Node name="Window" x="-500" size="400 300" mask="true">
        <Button name="Inside" size="200 100"/>
        <Button name="Hanging" size="200 100" y="-130"/>
        <Label name="Words" text="Some words" size="300 80" y="140"/>
      </Node>
      <ScrollView name="Shelf" x="300" size="400 300" axis="Horizontal">
        <Node name="Content" size="900 300">
          <Button name="FurtherOn" size="200 100" x="300"/>
          <Button name="Below" size="200 100" y="-130"/>
        </Node>
      </ScrollView>
      <Button name="AtTheEdge" size="200 100" x="900"/>
      <SnapScroller name="Carousel" y="-400" size="1920 200">
        <Button name="NextIsland" size="200 100" x="900"/>
      </SnapScroller>
    </Canvas>)");
  // The window reaches 150 from its middle, and Hanging reaches 130 + 50 = 180, so it is cut.
  // FurtherOn also lies outside its frame, but the shelf scrolls that way; Below is off across the
  // scrolling axis. AtTheEdge and NextIsland share x 900, but the second sits in a scroller and is
  // not reported.
  EXPECT_THAT(CutSights(), UnorderedElementsAre(testing::EndsWith("Window/Hanging"), testing::EndsWith("Window/Words"),
                                                testing::EndsWith("Content/Below"), testing::EndsWith("/AtTheEdge")));
}

TEST_F(GalleryTest, AScreenThatTheBackdropLeavesShowingHasBareEdges) {
  Show(R"(
    <Node name="Room">
      <Fill name="Wall" size="2000 1080" color="#f0c690"/>
      <Fill name="Speck" size="4 4" position="0 538" color="#2b1810"/>
    </Node>)");
  // The speck touches the wall's edge in another colour, and 1280x720 must still count as covered.
  // At 1024x768 the 1080 units of wall come to 576 pixels, leaving 96 bare above and below. The
  // sides are compared in order.
  const struct {
    Vec2 pixels;
    std::vector<std::string> bare;
  } cases[] = {
      {{1280, 720}, {}},
      {{1024, 768}, {"top", "bottom"}},
      {{1680, 720}, {"left", "right"}},
      {{500, 700}, {"top", "bottom", "left", "right"}},
  };
  for (const auto& [pixels, bare] : cases) {
    Screen::Get().Resize(pixels);
    EXPECT_EQ(BareEdges(Renderer::Get().Screenshot()), bare) << pixels.x << "x" << pixels.y;
  }
}

}  // namespace
}  // namespace pan::lab
