/*
 * Checks which target a finger reaches and what buttons, tap areas and the back key report.
 * Touches are queued by the helpers of UiStageTest and take effect in a Step. Signals write
 * letters into a string that Heard returns and empties, so each check covers only the gestures
 * since the last.
 */
#include "engine/input/tap_area.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "ui_stage.h"

namespace pan {
namespace {

using InputTest = UiStageTest;

TEST_F(InputTest, ATapGoesToTheTopmostTargetThatMasksAndGroupsLeave) {
  Node& root = Show(R"(
    <TapArea name="Near" z="-1" area="400 100" shape="Capsule"/>
    <TapArea name="Far" area="1000 1000"/>
    <Canvas name="Canvas">
      <Node name="Window" y="300" size="100" mask="true"><Button name="Masked" size="300"/></Node>
      <CanvasGroup name="Ghost" y="-300" blocksTaps="false"><Button name="Unseen" size="100"/></CanvasGroup>
      <CanvasGroup name="Frozen" x="400" interactable="false"><Button name="Numb" size="100"/></CanvasGroup>
      <Cover name="Cover" stretch="Screen" active="false"/>
    </Canvas>)");
  // The cap of the capsule has its centre at x 150 and a radius of 50, so (195, 45) is about 64
  // away and falls through to Far. Masked reaches 150 to each side, but its window shows only 50,
  // so x 90 misses it. Ghost lets taps through, while Frozen still catches them.
  const std::pair<Vec2, std::string> cases[] = {{{0, 0}, "Near"},     {{195, 0}, "Near"}, {{195, 45}, "Far"},
                                                {{0, 300}, "Masked"}, {{90, 300}, "Far"}, {{0, -300}, "Far"},
                                                {{400, 0}, "Numb"}};
  for (const auto& [point, name] : cases) EXPECT_EQ(Input::TargetAt(point)->node.name, name);

  std::string reachable;
  for (const auto& [target, point, rect] : Input::ReachableTargets()) {
    // Each point offered must really hit its target. Numb is absent from the list, as it catches
    // taps without answering them.
    EXPECT_EQ(Input::TargetAt(point), target);
    reachable += target->node.name;
  }
  EXPECT_EQ(reachable, "MaskedNearFar");

  root.At("Cover").SetActive(true);
  EXPECT_TRUE(Input::ReachableTargets().empty());
}

TEST_F(InputTest, AClickNeedsDownAndUpOnAnInteractableButton) {
  Node& root = Show(R"(<Button name="Button" size="200" scale="2"/>)");
  Button& button = root.At("Button").Require<Button>();
  Listen(button.onDown, "d");
  Listen(button.onUp, "u");
  Listen(button.onClick, "c");
  // Buttons must work and spring back while game time stands still.
  Time::SetScale(0);

  // The edge is at 200 and sinks to less than 190, so the finger at 198 is outside what is drawn
  // but still clicks.
  Pull({0, 0}, {198, 0}, 30);
  EXPECT_LT(button.node.WorldRect().max.x, 190);
  Lift();
  EXPECT_EQ(Heard(), "duc") << "sinking must not move the edge from under the finger";
  Run(0.5);
  EXPECT_EQ(button.node.WorldRect().max.x, 200);

  Pull({0, 0}, {300, 0});
  Lift();
  EXPECT_EQ(Heard(), "du");
  // A press that began outside does not count when it slides in. Both this and the tap on the
  // disabled button must leave nothing heard.
  Pull({300, 0}, {0, 0});
  Lift();
  button.SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(Heard(), "");

  button.SetInteractable(true);
  Pull({0, 0}, {0, 0});
  // Destroyed under the finger, so the later lift must find no button to report to.
  button.node.Destroy();
  Step();
  Lift();
  EXPECT_EQ(Heard(), "d");
}

TEST_F(InputTest, EachFingerTapsOnDownUnlessMultiTouchIsOff) {
  Node& root = Show(R"(<TapArea name="Pan" area="200"/>)");
  Listen(root.At("Pan").Require<TapArea>().onTap, "t");
  for (const bool multiTouch : {true, false}) {
    Input::SetMultiTouch(multiTouch);
    for (const int finger : {1, 2}) Touch(Phase::Down, {}, finger);
    Step();
    EXPECT_TRUE(Input::PointerWentDown());
    // A tap is heard before any finger is lifted. With multi-touch off, the second finger is
    // ignored.
    EXPECT_EQ(Heard(), multiTouch ? "tt" : "t");
    for (const int finger : {1, 2}) Touch(Phase::Up, {}, finger);
    Step();
    EXPECT_FALSE(Input::PointerWentDown() || Input::IsPointerHeld());
  }
}

TEST_F(InputTest, TheBackKeyActsForOneFrameOnRelease) {
  for (const bool down : {true, false}) {
    Input::Get().Push(KeyEvent{Key::Back, down});
    Step();
    EXPECT_EQ(Input::BackReleased(), !down);
  }
  // The release is reported in its own frame only, so a frame with no new key clears it.
  Step();
  EXPECT_FALSE(Input::BackReleased());
}

}  // namespace
}  // namespace pan
