/*
 * Drives the frame that keeps the stack of open panels, through small layouts written in markup.
 * Show puts a layout on the scene, the UIView of an active panel joins the stack, and OnHide or
 * the end of its node takes it off again. The tests follow what hangs on that stack: the bars, the
 * panels hidden under others and the moment from which a panel takes taps. The rest covers what
 * the player meets around it, such as notifications, the connection check, tooltips and the sound
 * switches.
 */
#include "core/audio/audio_controller.h"
#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/cover.h"
#include "platform/scripted/script.h"
#include "support/calls.h"
#include "support/panel_test.h"

namespace pan {
namespace {

using testing::ElementsAre;
using PanelFrameTest = PanelTest;

TEST_F(PanelFrameTest, APanelPopsOnlyItselfAndTheLastOneBringsTheBarsBack) {
  std::string bars;
  Frame().menu.hideBars.Connect([&] { bars += "h"; });
  Frame().menu.showBars.Connect([&] { bars += "s"; });
  Node& root = Show(R"(<Repeat values="A B C"><Panel name="$i"><UIView/></Panel></Repeat>)");
  const auto panel = [&](const char* name) { return root.At(name).Get<UIView>(); };

  int closes = 0;
  panel("A")->onCloseCallback = [&] { ++closes; };
  panel("A")->OnHide();
  // A panel that is already off the stack ignores a second OnHide: no second callback, and B and C
  // stay.
  panel("A")->OnHide();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Frame().StackLenght(), 2);
  EXPECT_EQ(Frame().GetCurrentUi(), panel("C"));

  // A node destroyed without OnHide must leave the stack too. The bars stay hidden, since B is
  // still open.
  root.At("C").Destroy();
  EXPECT_EQ(Frame().GetCurrentUi(), panel("B"));
  EXPECT_EQ(bars, "h");

  // Turning CanBack off does not keep a panel from closing through OnHide. B is the last one, so
  // the bars come back only now.
  Frame().CanBack = false;
  panel("B")->OnHide();
  EXPECT_EQ(bars, "hs");
  EXPECT_FALSE(Frame().GetCurrentUi());

  Template("RestoredPanel").Instantiate(root);
  Time::SetScale(0);
  // B was hidden just before and has to be gone after 0.4 s although the time scale is 0, which
  // leaves the restored panel as the only child.
  driver->Wait(0.4);
  EXPECT_EQ(root.ChildCount(), 1);
  EXPECT_THAT(Frame().ListUI(), ElementsAre("RestoredPanel"));
  EXPECT_EQ(Frame().StackLenght(), 0) << "opened while the back key was off";
}

TEST_F(PanelFrameTest, APanelOpenedOverAnotherOnItsLayerOrAboveHidesItWholeUntilItCloses) {
  // Popup itself names no layer; the layer of its body, 150, is what puts it above Daily. Tip
  // opens last but lies on layer 40, so being newest is not enough to cover the others.
  Node& root = Show(R"(
    <Panel name="Daily" alpha="0.9"><UIView/><Label name="Ribbon" text="Daily"/></Panel>
    <Node name="Popup"><UIView body="#Body"/><Panel name="Body" layer="150"><Label name="Ribbon" text="Gift"/></Panel></Node>
    <Node name="Tip" layer="40"><UIView/></Node>)");
  driver->Wait(0.5);
  EXPECT_EQ(root.At("Daily").alpha, 0) << "a popup whose body lies on a higher layer covers it";
  EXPECT_EQ(root.At("Popup").alpha, 1) << "one on a lower layer covers nothing";
  EXPECT_FALSE(driver->Sees("Daily"));
  EXPECT_TRUE(driver->Sees("Gift"));

  root.At("Popup").Require<UIView>().OnHide();
  // Daily gets back the 0.9 it was written with and not a full 1, and it does so while Tip is
  // still on the stack.
  EXPECT_FLOAT_EQ(root.At("Daily").alpha, 0.9f);
  root.At("Daily").Require<UIView>().OnHide();
  root.At("Tip").Require<UIView>().OnHide();
  EXPECT_EQ(Frame().StackLenght(), 0);
}

TEST_F(PanelFrameTest, APanelOpenedInsideAnotherHidesAllOfItButTheWayToItself) {
  Node& root = Show(R"(
    <Panel name="Profile">
      <UIView/>
      <Label name="Ribbon" text="Your look"/>
      <Panel name="Titles" active="false"><UIView/><Label name="Ribbon" text="Titles"/></Panel>
    </Panel>)");
  driver->Wait(0.5);
  // Titles lies inside the body of Profile, so making Profile itself transparent would take Titles
  // with it. Only what is off the path to Titles may vanish.
  Node& titles = root.At("Profile/Body/Titles");
  titles.SetActive(true);
  driver->Wait(0.5);
  EXPECT_FALSE(driver->Sees("Your look"));
  EXPECT_TRUE(driver->Sees("Titles"));

  titles.Require<UIView>().OnHide();
  driver->Wait(0.5);
  EXPECT_TRUE(driver->Sees("Your look"));
}

// A panel may open under fingers that were aimed at what it covers. Until it has grown into sight it takes no tap, on
// its buttons or its dim, nor one whose finger came down in that moment; a tap aimed at it afterwards works at once.
TEST_F(PanelFrameTest, APanelTakesNoTapForItsFirstMoment) {
  struct Case {
    const char* name;
    const char* target;
    // Seconds after the frame in which the panel opened.
    double downAt;
    double upAt;
    bool acts;
  };
  // The limit lies between 0.2 and 0.3 s, and it is the moment the finger comes down that counts:
  // down at 0.2 and up at 0.4 does nothing, although a tap at 0.3 already works.
  const Case cases[] = {
      {"the button in the frame it opens", "Go", 0, 0, false},
      {"the button as it grows", "Go", 0.2, 0.2, false},
      {"the button, the finger down as it grows", "Go", 0.2, 0.4, false},
      {"the button once it has grown", "Go", 0.3, 0.3, true},
      {"the dim as it grows", "Cover", 0.2, 0.2, false},
      {"the dim once it has grown", "Cover", 0.3, 0.3, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Node& root = Show(R"(
      <Panel name="Asked" active="false" onCover="OnHide">
        <UIView/>
        <Node name="Go" size="300 120"><Button/></Node>
      </Panel>)");
    Node& panel = root.At("Asked");
    int clicks = 0;
    root.At("Asked/Body/Go").Require<Button>().onClick.Connect([&] { ++clicks; });
    // Measured before the panel opens, so that its growth does not shift the aim.
    const Rect area = each.target == std::string_view("Go") ? root.At("Asked/Body/Go").Require<Button>().WorldArea()
                                                            : root.At("Asked/Cover").Require<Cover>().WorldArea();
    // The dim is tapped close to its corner, as the panel itself lies over the middle.
    const Vec2 point = each.target == std::string_view("Go") ? area.Centre() : area.min + Vec2{0.5, 0.5};
    const auto finger = [&](PointerEvent::Phase phase) {
      Input::Get().Push(PointerEvent{phase, Screen::ToPixels().Apply(point)});
    };

    panel.SetActive(true);
    driver->Step();
    ASSERT_TRUE(panel.Require<UIView>().IsOpen());
    driver->Wait(each.downAt);
    finger(PointerEvent::Phase::Down);
    driver->Step();
    driver->Wait(each.upAt - each.downAt);
    finger(PointerEvent::Phase::Up);
    driver->Step();
    // A tap on the button counts as a click and a tap on the dim closes the panel, so either gives
    // 1, and a tap that did both would give 2.
    EXPECT_EQ(clicks + !panel.Require<UIView>().IsOpen(), each.acts ? 1 : 0);
  }
}

TEST_F(PanelFrameTest, TheFrameKeepsTheScreenAwakeFromTheStartOfEachRun) {
  driver->Restart();
  EXPECT_THAT(Calls("screen"), ElementsAre("KeepAwake"));
}

TEST_F(PanelFrameTest, OneNotificationShowsAtATime) {
  Show();
  std::string heard;
  Frame().ShowNotiFy(NotifyType::NotLoggedIn, [&] { heard += "first"; });
  // The second one is dropped and not queued: after Ok its callback has not run, and the next call
  // below has to ask for it again.
  Frame().ShowNotiFy(NotifyType::FullEnergy, [&] { heard += "second"; });
  driver->Wait(0.5);
  EXPECT_TRUE(driver->CanTap("SignIn"));
  driver->Tap("Ok");
  driver->Wait(0.5);
  EXPECT_EQ(heard, "first");

  Frame().ShowNotiFy(NotifyType::FullEnergy);
  driver->Wait(0.5);
  EXPECT_TRUE(driver->Sees(Tr("energy_full_des").Plain()));
  // The sign-in button belongs to the first kind of notification and must not linger in the next.
  EXPECT_FALSE(driver->CanTap("SignIn"));
}

TEST_F(PanelFrameTest, TheNoInternetPanelStaysUntilThereIsAConnection) {
  int reloads = 0;
  Frame().menu.reloadMenu.Connect([&] { ++reloads; });
  Node& root = Show(R"(<NoInternetPanel name="Warning"/>)");
  for (const bool online : {false, true}) {
    Script::Get().online = online;
    driver->Tap("Retry");
    // Asking the top panel to hide while the check runs must not cut the check short: it is still
    // seen after 1 s and gone after 2.6 s. Offline the warning then stays, online it goes and the
    // menu is reloaded, once in both rounds together.
    Frame().GetCurrentUi()->OnHide();
    driver->Wait(1);
    EXPECT_TRUE(driver->Sees("InternetCheck"));
    driver->Wait(1.6);
    EXPECT_FALSE(driver->Sees("InternetCheck"));
    EXPECT_EQ(root.ChildCount(), online ? 0 : 1);
  }
  EXPECT_EQ(reloads, 1);
}

TEST_F(PanelFrameTest, TheLinkOpensOnlyOnceConfirmedAndFeedbackNamesThePlayer) {
  Show(R"(<SubscribePanel name="Panel"/>)");
  // Confirm is a switch: the first tap frees the link and the second locks it again.
  for (const bool confirmed : {true, false}) {
    driver->Tap("Confirm");
    EXPECT_EQ(driver->CanTap("OpenPage"), confirmed);
  }

  Data().SaveUserID("user7");
  Show(R"(<FeedbackPanel name="Panel"/>)");
  driver->Tap("Send");
  EXPECT_THAT(Calls("opener", "subject"), ElementsAre(testing::MatchesRegex("Tarnwell F Feedback_id_user7.+0")));
}

TEST_F(PanelFrameTest, ATooltipSurvivesItsOwnTapButNotTheNext) {
  Node& root = Show(R"(
    <Button name="Goal" size="100" onClick="OnClickObjectiveTips">
      <TooltipController tipPanel="#Tip" descriptionText="#Text"/>
      <Tooltip name="Tip" active="false"/>
    </Button>)");
  LevelDataController::instance->currentLevel = std::make_shared<LevelData>(LevelData{.objective = {300}});
  // Both phases are pushed before a frame runs, so the tap that opens the tip is over at once. A
  // tip that closed on any tap it noticed would shut in the same moment.
  for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
    Input::Get().Push(PointerEvent{phase, options.size / 2});
  }
  driver->Wait(0.5);
  EXPECT_TRUE(driver->Sees("Earn 300 gold to win."));
  driver->TapAt({500, 500});
  EXPECT_FALSE(root.At("Tip").IsActive());
}

TEST_F(PanelFrameTest, TheSoundSwitchesHoldForButtonsAndAcrossLaunches) {
  AudioController::instance->SetSFX(false);
  AudioController::instance->SetMusic(false);
  Launch();
  Show(R"(<Button name="Button" size="100"/>)");
  AudioController& audio = *AudioController::instance;
  // Muting and unmuting must not bring back music that the player has switched off.
  audio.MuteMusic();
  audio.UnMuteMusic();
  audio.PlayMusic(Sound("music/zones"), true);
  driver->Tap("Button");
  // Neither the music asked for nor the click of the button may have reached the mixer.
  EXPECT_TRUE(Mixer::Get().History().empty());

  // The track asked for while music was off starts now, without another PlayMusic, and so comes
  // first in the history.
  audio.SetMusic(true);
  audio.SetSFX(true);
  driver->Tap("Button");
  EXPECT_THAT(Mixer::Get().History(), ElementsAre(Sound("music/zones"), Sound("ui/click")));
}

}  // namespace
}  // namespace pan
