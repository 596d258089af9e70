/*
 * Runs text commands against a small scene and checks their answers and the frames they take. The
 * fixture registers the scene before loading it by name, then sends each line through Execute and
 * reads ok from the answer.
 */
#include "lab/commands.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_library.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "support/game.h"

namespace pan::lab {
namespace {

class DriverTest : public GameTest {
 protected:
  DriverTest() {
    SceneLibrary::Get().Add("test.xml", R"(
      <Scene name="Board">
        <Button name="Open" size="300 150" x="-480"><Label name="Text" text="Two words"/></Button>
        <Button name="Hidden" size="300 150" x="480"/>
        <Cover name="Lid" size="400" x="480"/>
      </Scene>)");
    Scenes::Get().Load("Board");
  }
  bool Succeeds(std::string_view line) { return Execute(driver, line)["ok"].AsBool(); }
};

TEST_F(DriverTest, SeesAndTapsOnlyWhatAPlayerCould) {
  ASSERT_TRUE(Succeeds("until Board"));
  const Value look = Execute(driver, "look");
  // Hidden lies wholly under the larger Lid at the same x, so Open is the one target left.
  ASSERT_EQ(look["targets"].Size(), 1);
  // Left, top, width and height in window pixels, two thirds of the scene's units: 300 wide
  // becomes 200, and x -480 puts the centre at 640 - 320 = 320, so the left edge is 220.
  EXPECT_EQ(look["targets"].At(0)["rect"], Value::List({220, 310, 200, 100}));
  EXPECT_EQ(look["labels"].At(0)["text"], "Two words");
  for (const char* line : {"tap Open", "tap \"Two words\"", "until \"Two words\"", "tap 5 5"}) {
    EXPECT_TRUE(Succeeds(line)) << line;
  }
  for (const char* line : {"tap Hidden", "tap pen", "until Nowhere 1", "wait soon", "wait", "ad maybe", "dance"}) {
    EXPECT_FALSE(Succeeds(line)) << line;
  }
}

TEST_F(DriverTest, AWaitStepsWholeFramesAndEachEventOfAnInputStepsOne) {
  struct Case {
    const char* line;
    int64_t frames;
  };
  // Waits round up to frames of 1/60 s: 0.02 s is 1.2 frames and takes 2, yet 0.0166667, a hair
  // over one frame, must still count as 1.
  for (const Case& c : {Case{"wait 0.0166667", 1}, Case{"wait 0.016666666666666666", 1}, Case{"wait 0.02", 2},
                        Case{"wait 1", 60}, Case{"wait 0", 0}, Case{"tap Open", 2}, Case{"back", 2}}) {
    const int64_t before = Time::Frame();
    EXPECT_TRUE(Succeeds(c.line)) << c.line;
    EXPECT_EQ(Time::Frame() - before, c.frames) << c.line;
  }
}

}  // namespace
}  // namespace pan::lab
