/*
 * Checks routines, delayed calls, countdowns and holds on game time, by stepping frames and
 * reading what was recorded. Teller offers routines that append words to said, so the order of the
 * words is the order in which the steps ran; Drummer records the times of its beats. A routine
 * runs inside StartRoutine up to its first wait, and goes on from there in later frames. The
 * fixture makes a new Teller on the stage for each test.
 */
#include <gmock/gmock.h>

#include "engine/scene/component.h"
#include "engine/time/countdown.h"
#include "support/stage.h"
#include "support/test_log.h"

namespace pan {
namespace {

using testing::ElementsAre;

/// Keeps a beat in two ways: with a routine's waits, and with a countdown that it runs each frame.
struct Drummer : Component {
  static constexpr double kBeat = 0.3;

  Routine Drum() {
    while (true) {
      // Two waits of 0.15 make one beat, so what one wait overshoots must be taken off the next,
      // or the beat would drift.
      co_await Wait(kBeat / 2);
      co_await Wait(kBeat / 2);
      waited.push_back(Time::Now());
    }
  }
  void Start() override { counted.Start(kBeat); }
  void Update() override {
    // Run is true in the frame in which the time is up, and the countdown must then be started
    // again to give another beat.
    if (!counted.Run()) return;
    counts.push_back(Time::Now());
    counted.Start(kBeat);
  }

  Countdown counted;
  std::vector<double> waited;
  std::vector<double> counts;
};

struct Teller : Component {
  // Both parameters are taken by value, as the routine outlives the call and a reference could
  // dangle after the first wait.
  Routine Say(std::string word, Wait first) {
    co_await first;
    said.push_back(word);
  }
  // Waits for another routine in both possible ways: directly, and through the task of one that
  // was started on its own.
  Routine Story() {
    said.push_back("once");
    co_await Say("upon", Wait(1));
    co_await StartRoutine(Say("a", NextFrame()));
    said.push_back("time");
  }
  // Stops itself along with the rest. The code runs on to the next co_await and ends there, even
  // though that condition is already true.
  Routine StopEverything() {
    co_await NextFrame();
    StopAllRoutines();
    said.push_back("last step");
    co_await WaitUntil([] { return true; });
    said.push_back("too far");
  }
  Routine Fail() {
    co_await NextFrame();
    throw Error("inner");
  }
  Routine AwaitFailure() {
    co_await Fail();
    said.push_back("too far");
  }

  std::vector<std::string> said;
};

class RoutineTest : public StageTest {
 protected:
  Teller& teller = Show("").AddChild("Teller").Add<Teller>();
};

TEST_F(RoutineTest, RunsAtOnceThenWaitsNoLessThanAsked) {
  const Ticks start = Time::TicksNow();
  const Task story = teller.StartRoutine(teller.Story());
  // No frame has run yet, so the first word comes from within StartRoutine.
  EXPECT_THAT(teller.said, ElementsAre("once"));
  while (teller.said.size() == 1) Step();
  EXPECT_GE(Time::TicksNow() - start, Time::ToTicks(1));
  Step(2);
  EXPECT_THAT(teller.said, ElementsAre("once", "upon", "a", "time"));
  EXPECT_FALSE(story.IsRunning());
}

TEST_F(RoutineTest, RepeatedWaitsAndCountdownsKeepTheirBeatWhateverTheFrames) {
  // Uneven frames, into which the beat does not divide.
  constexpr std::array kFrames{0.037, 0.011, 0.023, 0.1, 0.05};
  Drummer& drummer = teller.node.AddChild("Drummer").Add<Drummer>();
  // Lets Start set the countdown going, so that the countdown and the routine count from the same
  // moment.
  Step();
  const double start = Time::Now();
  drummer.StartRoutine(drummer.Drum());
  for (int frame = 0; Time::Now() - start < 30; ++frame) application.Step(kFrames[frame % kFrames.size()]);

  for (const auto* beats : {&drummer.waited, &drummer.counts}) {
    // 30 seconds hold about 100 beats of 0.3. The lower bound keeps the loop below from passing on
    // an empty list.
    ASSERT_GE(beats->size(), 90u);
    for (size_t beat = 0; beat < beats->size(); ++beat) {
      // The due time is counted from the start and not from the beat before, so an error that
      // added up would show. Beat 89 is due 27 seconds in.
      const double due = start + Drummer::kBeat * static_cast<double>(beat + 1);
      // Never early, and late by less than the longest frame, however many beats have gone.
      EXPECT_GE((*beats)[beat], due - 1e-9) << beat;
      EXPECT_LT((*beats)[beat], due + Time::kMaxStep) << beat;
    }
  }
}

TEST_F(RoutineTest, TimeScaleZeroHoldsOnlyGameTimeAndAStallIsCapped) {
  Time::SetScale(0);
  teller.StartRoutine(teller.Say("game", Wait(0.5)));
  teller.StartRoutine(teller.Say("real", WaitReal(0.5)));
  teller.StartRoutine(teller.Say("negative", Wait(-1)));
  Run(1);
  // A negative wait is over at once, a real one passes while game time stands still, and "game"
  // goes on waiting.
  EXPECT_THAT(teller.said, ElementsAre("negative", "real"));
  Time::SetScale(1);
  // One frame of 60 seconds counts for less than the 0.5 still to wait, so the list stays at two.
  application.Step(60);
  EXPECT_EQ(teller.said.size(), 2);
}

TEST_F(RoutineTest, GameTimeRunsAgainOnlyWhenTheLastHoldGoesAtTheScaleSetMeanwhile) {
  Node& first = teller.node.AddChild("First");
  Node& second = teller.node.AddChild("Second");
  Time::Hold(first);
  Time::Hold(second);
  Time::SetScale(1);
  const double start = Time::Now();
  Run(0.5);
  Time::LetGo(first);
  // The argument is a holder to leave out of the question. Second still holds time, so it is held
  // for First, but nobody besides Second holds it.
  EXPECT_TRUE(Time::IsHeld(&first));
  EXPECT_FALSE(Time::IsHeld(&second));
  Run(0.5);
  EXPECT_EQ(Time::Now(), start);

  // One that is gone holds nothing, and a scale of 0 set meanwhile outlasts the holds.
  second.Destroy();
  Time::SetScale(0);
  Run(0.5);
  EXPECT_EQ(Time::Scale(), 0);
  Time::SetScale(1);
  Run(0.5);
  EXPECT_GT(Time::Now(), start);
}

TEST_F(RoutineTest, StoppingAllLetsTheCallerFinishItsStep) {
  teller.StartRoutine(teller.StopEverything());
  // Started second, so its turn in the next frame would come after StopEverything, which ends it
  // first.
  teller.StartRoutine(teller.Say("other", NextFrame()));
  Step(3);
  EXPECT_THAT(teller.said, ElementsAre("last step"));
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButNotDelayedCalls) {
  teller.StartRoutine(teller.Say("routine", Wait(0.1)));
  teller.After(0.1, [&] { teller.said.push_back("call"); });
  teller.node.SetActive(false);
  // An inactive owner cannot start a routine. Not even its first step runs, as "once" is missing
  // from the words below.
  EXPECT_FALSE(teller.StartRoutine(teller.Story()).IsRunning());
  teller.node.SetActive(true);
  Run(1);
  EXPECT_THAT(teller.said, ElementsAre("call"));

  teller.After(0.1, [] { ADD_FAILURE() << "outlived its owner"; });
  teller.node.Destroy();
  Run(1);
}

TEST_F(RoutineTest, HandlesStopOneRoutineOrARepeatingCallAndAnotherComponentCanStopThemAll) {
  const Task stopped = teller.StartRoutine(teller.Say("stopped", Wait(0.1)));
  teller.StartRoutine(teller.Say("kept", Wait(0.2)));
  int ticks = 0;
  const Task repeating = teller.AfterReal(0.25, [&] { ++ticks; });
  // Ticks at 0.1, 0.2 and 0.3 within the 0.35 seconds, which makes 3. A fourth would come from the
  // stopped call.
  const Task every = Scheduler::Every(teller, 0.1, [&] { ++ticks; });
  stopped.Stop();
  repeating.Stop();
  Run(0.35);
  EXPECT_THAT(teller.said, ElementsAre("kept"));
  EXPECT_EQ(ticks, 3);
  every.Stop();
  Run(0.5);
  EXPECT_EQ(ticks, 3);

  Teller& other = teller.node.AddChild("Other").Add<Teller>();
  other.StartRoutine(other.Say("never", Wait(0.1)));
  other.StopAllRoutines();
  Run(0.5);
  EXPECT_TRUE(other.said.empty());
}

TEST_F(RoutineTest, ARoutineRunsBeforeADestructionDueInTheSameFrame) {
  const Ref<Teller> watched = teller;
  teller.node.DestroyAfter(0.2);
  teller.StartRoutine(teller.Say("in time", Wait(0.2)));
  bool ran = false;
  // Asked for after the destruction and due at the same time, yet both the routine and this call
  // must run before the node goes.
  teller.After(0.2, [&] { ran = !teller.said.empty(); });
  Run(1);
  EXPECT_TRUE(ran);
  EXPECT_FALSE(watched);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutinesThatAwaitedIt) {
  TestLog log;
  teller.StartRoutine(teller.AwaitFailure());
  teller.StartRoutine(teller.Say("other", Wait(0.1)));
  Run(1);
  // The failure passes through two routines but is logged once, and routines that did not await it
  // go on.
  EXPECT_THAT(log.errors, ElementsAre("inner"));
  EXPECT_THAT(teller.said, ElementsAre("other"));
}

}  // namespace
}  // namespace pan
