#include "lab/gallery.h"

#include <gmock/gmock.h>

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
  EXPECT_THAT(CutSights(), UnorderedElementsAre(testing::EndsWith("Window/Hanging"), testing::EndsWith("Window/Words"),
                                                testing::EndsWith("Content/Below"), testing::EndsWith("/AtTheEdge")));
}

}  // namespace
}  // namespace pan::lab
