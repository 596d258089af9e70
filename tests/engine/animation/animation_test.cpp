/*
 * Checks tweens, which move one value of a node, and the animator, which poses nodes by clips and
 * dresses them in skins. The tests share a puppet with a looping clip, a short clip with a cue,
 * and two skins. They advance time by Run or frame by frame with Step, and then compare the node's
 * own values with the pose laid over them. Much rests on exact timing, so the lengths of clips and
 * the time run belong together.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "support/stage.h"

namespace pan {
namespace {

using testing::ElementsAre;

class AnimationTest : public StageTest {
 protected:
  // The puppet has no node called Hat, and the question mark lets the track name it all the same.
  // The idle clip asks for ten poses a second, while the wave clip sets no pace.
  Node& puppet = Show(R"(
    <Node name="Puppet">
      <Image name="Head" y="50" picture="kit/icons:gold"/>
      <Animator play="idle">
        <Clip name="idle" length="1" loop="true" pace="10"><Track node="Head" y="0 10 0" ease="Linear"/></Clip>
        <Clip name="wave" length="0.5">
          <Track node="Head" picture="kit/icons:ruby" rotation="0:0 0.5:90"/>
          <Track node="Hat?" active="1"/>
          <Cue at="0.25" name="clap"/>
        </Clip>
        <Skin name="plain"/>
        <Skin name="fancy"><Dress node="Head" picture="kit/icons:key" tint="#f00"/></Skin>
      </Animator>
    </Node>)")
                     .At("Puppet");
  // Follows the puppet because members are initialised in order, and both references below are
  // looked up in it.
  Node& head = puppet.At("Head");
  Animator& animator = puppet.Require<Animator>();
};

TEST(Ease, EveryCurveIsContinuousFromZeroToOne) {
  for (const Ease ease : ListEnum(Ease{}).values) {
    // A step jumps from one value to the next by nature, so it cannot pass a test for small
    // differences.
    if (ease == Ease::Step) continue;
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02) << EnumName(ease) << " at " << i;
    }
  }
}

TEST_F(AnimationTest, ATweenBeginsFromWhereItsDelayLeavesTheValueAndArrivesOnce) {
  int arrivals = 0;
  Tween::MoveX(head, 200, 1).Delayed(0.5).Then([&] { ++arrivals; });
  // Moves the head during the delay. The tween takes its start when the delay ends, so after 1 s
  // it is halfway from 100 to 200, at 150; starting from 0 it would be at 100.
  head.SetPosition(head.position.WithX(100));
  Run(1);
  EXPECT_NEAR(head.position.x, 150, 2);
  Run(2);
  EXPECT_EQ(head.position.x, 200);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(AnimationTest, TweensAreReplacedByKeyChooseTheirClockAndDieWithTheirTarget) {
  const auto never = [] { ADD_FAILURE() << "a stopped tween called back"; };
  // With game time stopped, tweens on the real clock go on and those on the default clock stand
  // still.
  Time::SetScale(0);
  Tween::Scale(head, 5, 0.1).On(Clock::Real).Keyed("size").Then(never);
  // Takes the place of the tween before it, which has the same key and so must not call back. It
  // grows to 2 in 0.2 s and returns to 1 in another 0.2 s, which the 0.5 s run here cover.
  Tween::Scale(head, 2, 0.2).On(Clock::Real).Keyed("size").PingPong(1);
  const Tween frozen = Tween::Fade(head, 0, 0.1).Then(never);
  Run(0.2);
  EXPECT_NEAR(head.scale.x, 2, 0.1);
  Run(0.3);
  EXPECT_EQ(head.scale.x, 1);
  EXPECT_EQ(head.alpha, 1);

  // The target goes before time starts again, so the frozen tween ends without its callback.
  puppet.Destroy();
  Time::SetScale(1);
  Run(1);
  EXPECT_FALSE(frozen.IsRunning());
}

TEST_F(AnimationTest, KillingByTargetOrKeyStopsTweensWhereTheyAre) {
  const auto never = [] { ADD_FAILURE() << "a killed tween called back"; };
  Tween::MoveX(head, 100, 1).Keyed("x").Then(never);
  Tween::Fade(head, 0, 1).Loop().Then(never);
  Run(0.5);
  // Stops the movement alone; the fade on the same node goes on until the whole node is killed.
  Tween::Kill(head, "x");
  EXPECT_FALSE(Tween::IsTweening(head, "x"));
  EXPECT_TRUE(Tween::IsTweening(head));
  const float x = head.position.x;
  Tween::Kill(head);
  EXPECT_FALSE(Tween::IsTweening(head));
  Run(1);
  EXPECT_EQ(head.position.x, x);
  EXPECT_GT(x, 0);
}

TEST_F(AnimationTest, AQueuedClipWaitsForTheLoopAndEveryEventFiresInOrder) {
  std::vector<std::string> events;
  animator.started.Connect([&](std::string_view clip) { events.push_back(fmt::format("start {}", clip)); });
  animator.completed.Connect([&](std::string_view clip) { events.push_back(fmt::format("end {}", clip)); });
  animator.cued.Connect([&](std::string_view cue) { events.emplace_back(cue); });
  // The loop ends at 1 s and wave begins, with its cue at 1.25 s and its end at 1.5 s. The
  // callback runs before the end is announced, so idle starts first. At double speed idle ends at
  // 2 s, and the run stops before its next end at 2.5 s.
  animator.Queue("wave", {.onComplete = [&] { animator.Play("idle", {.speed = 2}); }});
  Run(2.2);
  EXPECT_THAT(events, ElementsAre("end idle", "start wave", "clap", "start idle", "end wave", "end idle"));
  EXPECT_THROW(animator.Play("fly"), Error);
}

TEST_F(AnimationTest, ClipsActOnTopOfANodeAndLeaveNoTrace) {
  // Holds the idle clip at its middle, where the offset of "0 10 0" peaks at 10.
  animator.Freeze("idle", 0.5);
  // Runs on a second track, so both clips act at once. After its 0.5 s it keeps its last pose, 90
  // degrees.
  animator.Play("wave", {.track = 1});
  Run(1);
  // The clip's 10 goes into the pose; the position set in the layout stays 50.
  EXPECT_EQ(head.position.y, 50);
  EXPECT_EQ(head.pose.offset.y, 10);
  EXPECT_EQ(head.pose.rotation, 90);

  // A reference, so the checks below see the picture change.
  const Picture& picture = head.Require<Image>().picture;
  // The clip's own picture lies over the skin's, so the key appears once the track is stopped.
  animator.SetSkin("fancy");
  EXPECT_EQ(picture.Name(), "kit/icons:ruby");
  animator.Stop(1);
  EXPECT_EQ(head.pose.rotation, 0);
  EXPECT_EQ(picture.Name(), "kit/icons:key");
  animator.SetSkin("plain");
  EXPECT_EQ(picture.Name(), "kit/icons:gold");
  EXPECT_EQ(head.tint, Color());
}

TEST_F(AnimationTest, ASlowClipPosesOnlyOnItsBeatsAndTheOthersEveryFrame) {
  int poses = 0;
  float last = head.pose.offset.y;
  const auto count = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      poses += std::exchange(last, head.pose.offset.y) != last;
    }
  };
  count(60);
  EXPECT_EQ(poses, 60) << "unpaced, as the lab and tests run";

  // From here on clips keep to their pace: at ten a second, the 60 frames of one second bring ten
  // new poses.
  Time::SetPaced(true);
  poses = 0;
  count(60);
  EXPECT_EQ(poses, 10);
  std::vector<std::string> cues;
  animator.cued.Connect([&](std::string_view cue) { cues.emplace_back(cue); });
  animator.Play("wave");
  EXPECT_EQ(head.pose.offset.y, 0) << "a clip that starts is posed at once";
  float turned = head.pose.rotation;
  // Twenty frames are a third of a second, enough to pass the cue at 0.25 s but not the clip's end
  // at 0.5 s.
  for (int i = 0; i < 20; ++i) {
    Step();
    EXPECT_NE(std::exchange(turned, head.pose.rotation), turned) << "a clip without a pace, at frame " << i;
  }
  EXPECT_THAT(cues, ElementsAre("clap"));
}

TEST_F(AnimationTest, AnAnimatorThatRestsMovesAsAnyOtherAtFirstThenSlowsToAStop) {
  Node& twins = Show(R"(
    <Node>
      <Node name="Restless">
        <Animator play="turn"><Clip name="turn" length="4" loop="true"><Track rotation="0 -360" ease="Linear"/></Clip></Animator>
      </Node>
      <Node name="Resting">
        <Animator play="turn" restAfter="1">
          <Clip name="turn" length="4" loop="true"><Track rotation="0 -360" ease="Linear"/></Clip>
        </Animator>
      </Node>
    </Node>)");
  Node& restless = twins.At("Restless");
  Node& resting = twins.At("Resting");
  // For the first second, before the rest is due, the two must turn in exact step.
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    ASSERT_EQ(resting.pose.rotation, restless.pose.rotation) << "at frame " << frame;
  }
  // Slowing: each frame turns it less than the last.
  float step = 360.f / 4 / 60 + 0.01f;
  // Slowing takes two seconds, or 120 frames, and ten more leave room to reach a standstill. The
  // first limit is the full speed of 1.5 degrees a frame plus a small margin.
  for (int frame = 0; frame < 130; ++frame) {
    const float before = resting.pose.rotation;
    Step();
    const float moved = std::abs(resting.pose.rotation - before);
    EXPECT_LE(moved, step) << "at frame " << frame;
    step = moved;
  }
  EXPECT_EQ(step, 0) << "at rest once it has slowed";
  // A turn of 90 degrees a second, slowed over two seconds, goes 90 degrees more.
  EXPECT_NEAR(std::fmod(-resting.pose.rotation, 360.f), 180, 2);
  const float rested = resting.pose.rotation;
  // Another second shows that the rest lasts, while the twin without one keeps turning.
  Run(1);
  EXPECT_EQ(resting.pose.rotation, rested);
  EXPECT_NE(restless.pose.rotation, rested);
}

}  // namespace
}  // namespace pan
