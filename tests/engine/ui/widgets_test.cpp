/*
 * Checks toggles, sliders, text fields, scrolling, layouts and bubbles that stay on the screen, by
 * working them with fingers and keys and comparing values and world rectangles. Input goes through
 * the helpers of UiStageTest, and layout and input settle in the next Step. Many expected numbers
 * follow from a view 1920 units wide and 1080 high with its origin in the middle.
 */
#include "engine/ui/keep_on_screen.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "ui_stage.h"

namespace pan {
namespace {

using WidgetTest = UiStageTest;

TEST_F(WidgetTest, AGroupKeepsOneToggleOnAndReportsChangesFromCodeToo) {
  Node& root = Show(R"(
    <ToggleGroup name="Tabs">
      <Toggle name="A" size="100" group="#^" isOn="true" whenOn="#Mark"><Node name="Mark"/></Toggle>
      <Toggle name="B" x="200" size="100" group="#^"/>
    </ToggleGroup>)");
  for (const auto& toggle : root.GetAllInChildren<Toggle>()) {
    // Connected after Show, so the initial state of A is not reported.
    toggle->onValueChanged.Connect([this, toggle](bool on) { heard += toggle->node.name + (on ? "+" : "-"); });
  }
  Tap({200, 0});
  // Tapping the toggle that is already on changes nothing, as the group does not let its last one
  // go off.
  Tap({200, 0});
  EXPECT_EQ(Heard(), "A-B+");
  EXPECT_FALSE(root.At("Mark").IsActive());
  root.At("A").Require<Toggle>().SetOn(true);
  EXPECT_EQ(Heard(), "B-A+");
  // Silent means without events only. The group still switches A off and counts B as chosen.
  root.At("B").Require<Toggle>().SetOnSilently(true);
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(root.At("Tabs").Require<ToggleGroup>().Chosen()->node.name, "B");
}

TEST_F(WidgetTest, ASliderFollowsTheFingerWithinItsRange) {
  Node& root = Show(R"(
    <Slider name="Bar" size="420 40" maxValue="10" wholeNumbers="true" interactable="true" fill="#Fill">
      <Node name="Fill" stretch="Both" inset="10"/>
    </Slider>)");
  Slider& slider = root.At("Bar").Require<Slider>();
  // The track runs from -200 to 200, so x 5 gives 205 / 400 of 10, or 5.125, which is rounded to
  // 5. Fill then covers the left half of its 400 units.
  Tap({5, 0});
  EXPECT_EQ(slider.Value(), 5);
  EXPECT_EQ(root.At("Fill").WorldRect(), (Rect{{-200, -10}, {0, 10}}));
  // The finger leaves the slider in both directions but keeps hold of it, and the value stops at
  // the maximum.
  Pull({0, 0}, {900, 300});
  EXPECT_EQ(slider.Value(), 10);
  // A value that is not a number becomes the minimum, where Fill is hidden.
  slider.SetValue(std::nanf(""));
  EXPECT_EQ(slider.Value(), 0);
  EXPECT_FALSE(root.At("Fill").IsActive());
}

TEST_F(WidgetTest, TextInputEditsWholeCharactersUpToItsLimit) {
  Node& root = Show(R"(
    <TextInput name="Field" size="400 80" limit="4" label="#Text" caret="#Caret">
      <Label name="Text" stretch="Both"/><Node name="Caret"/>
    </TextInput>)");
  TextInput& field = root.At("Field").Require<TextInput>();
  field.onSubmit.Connect([this](std::string text) { heard += text; });
  // Text that arrives before the tap has given the field the focus is dropped.
  Input::Get().Push(TextEvent{"unheard"});
  Tap({0, 0});
  // The line break is left out and the limit of 4 cuts the text to "ê日本語". Left and Backspace then
  // remove 本, which leaves room for x but not for y. Enter submits and ends the editing, so the
  // last Backspace does nothing.
  const InputEvent typing[] = {TextEvent{"ê\n日本語です"}, KeyEvent{Key::Left},
                               KeyEvent{Key::Backspace},   TextEvent{"xy"},
                               KeyEvent{Key::Enter},       KeyEvent{Key::Backspace}};
  for (const InputEvent& event : typing) Input::Get().Push(event);
  Step();
  EXPECT_EQ(Heard(), "ê日x語");
  EXPECT_EQ(field.Value(), "ê日x語");
}

TEST_F(WidgetTest, ADragScrollsInsteadOfClickingThenGlidesAndSpringsBack) {
  // Ten rows of 200 are 2000 high in a view of 400, so the content can scroll by 1600.
  Node& root = Show(R"(
    <ScrollView name="List" size="400">
      <Column name="Rows" anchor="Top" pivot="Top">
        <Repeat count="10"><Button name="Row$i" size="400 200"/></Repeat>
      </Column>
    </ScrollView>)");
  ScrollView& list = root.At("List").Require<ScrollView>();
  for (const auto& row : root.GetAllInChildren<Button>()) Listen(row->onClick, "c");
  Time::SetScale(0);

  // A slip of 10 units is still a click on the row below the finger.
  Pull({0, 100}, {0, 110});
  Lift();
  EXPECT_EQ(Heard(), "c");

  Pull({0, 100}, {0, -100});
  // The list is at its top, which is 1, and a drag can pull it past that end. After the lift it
  // springs back to exactly 1.
  EXPECT_GT(list.NormalizedPosition().y, 1);
  Lift();
  Run(1);
  EXPECT_EQ(list.NormalizedPosition().y, 1);

  Pull({0, -100}, {0, 100});
  Lift();
  Run(3);
  // The finger moved only 200, so the rest of the way is the glide, which has come to rest by now.
  EXPECT_GT(list.ContentPosition().y, 400);
  EXPECT_EQ(list.Velocity(), Vec2{});
  EXPECT_EQ(Heard(), "");

  // The wheel turns far past the end, and the list stops at its limit of 1600.
  Input::Get().Push(WheelEvent{Screen::Pixels() / 2, {0, -50}});
  Run(1);
  EXPECT_EQ(list.ContentPosition().y, 1600);
  list.CentreOn(list.Content().Child(4));
  EXPECT_NEAR(list.Content().Child(4).WorldPosition().y, 0, 0.01);
}

TEST_F(WidgetTest, NestedLayoutsSettleInTheFrameOfTheChange) {
  Node& root = Show(R"(
    <Column name="Page" gap="10" padding="5" align="TopLeft" fit="Both" pivot="TopLeft">
      <Grid name="Grid" columns="2" gap="20 10">
        <Node name="A" size="100"/><Node name="B" size="100" pivot="BottomLeft"/><Node name="C" size="100" active="false"/>
      </Grid>
      <Row name="Row" gap="10"><Node name="D" size="40"/><Node name="E" size="40" scale="2" anchor="Right"/></Row>
    </Column>)");
  const auto centre = [&](const char* name) { return root.At(name).WorldRect().Centre(); };
  // The grid begins at the padding, 5, so B is centred at 5 + 100 + 20 + 50 = 175. The row begins
  // at -5 - 100 - 10 = -115, and E counts with its scaled size of 80, which puts it at -155.
  EXPECT_EQ(centre("B"), Vec2(175, -55));
  EXPECT_EQ(centre("E"), Vec2(95, -155));

  root.At("C").SetActive(true);
  Step();
  // C is alone in the second line of the grid, which is centred: 5 + 220 / 2 = 115. The grid is
  // now 210 high, which pushes the row down by 110 and makes the page 5 + 210 + 10 + 80 + 5 = 310
  // high.
  EXPECT_EQ(centre("C"), Vec2(115, -165));
  EXPECT_EQ(centre("D"), Vec2(25, -265));
  EXPECT_EQ(root.At("Page").size, Vec2(230, 310));

  root.At("D").SetPosition(root.At("D").position + Vec2{0, 7});
  Step();
  EXPECT_EQ(centre("D"), Vec2(25, -258)) << "a child may be moved while nothing else changes";
}

// A bubble above a speaker anywhere on or off the screen shows whole, 16 units in from the edges, and goes back to
// its own place once there is room for it.
TEST_F(WidgetTest, ABubbleSlidesOntoTheScreenWhereverItsSpeakerStands) {
  Node& root = Show(R"(
    <Node name="Speaker" scale="2">
      <Node name="Bubble" size="200 50" y="10"><KeepOnScreen/></Node>
    </Node>)");
  Node& speaker = root.At("Speaker");
  const auto bubble = [&] { return root.At("Speaker/Bubble").WorldRect().Centre(); };
  struct Case {
    Vec2 speaker, bubble;
  };
  // With its scale the bubble is 400 by 100 and sits 20 above the speaker. It stops at -960 + 16 +
  // 200 = -744 on the left and at 540 - 16 - 50 = 474 at the top.
  for (const Case c : {Case{{0, 0}, {0, 20}},
                       {{-900, 0}, {-744, 20}},
                       {{900, -30}, {744, -10}},
                       {{0, 520}, {0, 474}},
                       {{-5000, -900}, {-744, -474}},
                       {{100, 100}, {100, 120}}}) {
    speaker.SetPosition(c.speaker);
    Step();
    EXPECT_EQ(bubble(), c.bubble) << c.speaker.x << ", " << c.speaker.y;
  }

  speaker.SetPosition({-900, 0});
  Step();
  // Moved by hand while it is pushed aside. The old shift must not be added to the new place,
  // which is -20 * 2 = -40 from the speaker.
  root.At("Speaker/Bubble").SetPosition({0, -20});
  speaker.SetPosition({0, 0});
  Step();
  EXPECT_EQ(bubble(), Vec2(0, -40)) << "a place given by other means is the new start";
}

// Cut by the edge it would cover what stands there with a part of a sentence, so it hides until it is whole again.
TEST_F(WidgetTest, ABubbleWithAReachGoesOffTheScreenWithItsSpeakerAndHidesRatherThanShowCut) {
  Node& root = Show(R"(
    <Node name="Speaker">
      <Node name="Bubble" size="200 50" alpha="0.9"><KeepOnScreen reach="100"/></Node>
    </Node>)");
  Node& speaker = root.At("Speaker");
  const Node& shown = root.At("Speaker/Bubble");
  struct Case {
    float at;
    float centre;
    float alpha;
  };
  // The reach lets the bubble slide by 100 at most. At -900 it needs 56 to stand whole at -844. At
  // -1000 it would need 156, so it stops at -900, is cut by the edge and goes to alpha 0. Back in
  // the middle it regains its own 0.9 and not a full 1.
  for (const Case c : {Case{-900, -844, 0.9f}, {-1000, -900, 0}, {-5000, -4900, 0}, {0, 0, 0.9f}}) {
    speaker.SetPosition({c.at, 0});
    Step();
    EXPECT_EQ(shown.WorldRect().Centre(), Vec2(c.centre, 0)) << c.at;
    EXPECT_FLOAT_EQ(shown.alpha, c.alpha) << c.at;
  }
}

}  // namespace
}  // namespace pan
