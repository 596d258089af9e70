/*
 * Checks stations that put batches on plates or hand drinks straight to a customer. A table states
 * how each kind starts, how much it delivers, how fast, and what a tap does; three parameterised
 * tests run its rows through a normal batch, through serving and through a locked station. The
 * tests after them deal with repeated cycles and with kinds that have rules of their own. The
 * fixture sets level 2 with a count of 3 before a scene opens, and the numbers in the table hold
 * for that setting.
 */
#include "stations/makers/makers.h"

#include "stations/kitchen_test.h"

namespace pan {
namespace {

using enum MachineStates;
using testing::ElementsAre;
using testing::IsEmpty;

/// What a tap on the station does with a plated dish.
enum class Serves { Nothing, OrTosses, IfWanted };

struct Maker {
  const char* type;
  // How a batch begins: without help once the kitchen is open, by feeding from the holder, or by a
  // tap on the station.
  Trigger trigger = Trigger::Itself;
  /// At level 2, with a count of 3.
  int plates = 3;
  // Plates that stay in view although the station is locked.
  int platesWhileLocked = 0;
  // If true, dishes come out singly and `seconds` is the time to the first of them.
  bool oneAtATime = false;
  /// From the start of a batch to its delivery.
  float seconds = 3.1;
  // How often the ready sound has played by the time of the first delivery.
  int chimes = 1;
  Serves serves = Serves::Nothing;
};

// The times of the two kinds that deliver singly fit the work time divided by level 2, plus a
// short pause: 3 / 2 + 0.1 = 1.6 and 3 / 2 + 0.2 = 1.7.
const Maker kMakers[] = {
    {.type = "TakoyakiMachineController", .trigger = Trigger::Fed, .plates = 2, .seconds = 3, .chimes = 2},
    {.type = "MisoMachineController",
     .trigger = Trigger::Fed,
     .plates = 2,
     .platesWhileLocked = 2,
     .seconds = 3,
     .chimes = 2},
    {.type = "CheeseMachineController", .trigger = Trigger::Fed, .serves = Serves::IfWanted},
    {.type = "OvenMachineController", .trigger = Trigger::Tap, .seconds = 3},
    {.type = "FrenchFriedMachine", .trigger = Trigger::Tap, .seconds = 3},
    {.type = "IceCreamMachine", .trigger = Trigger::Tap},
    {.type = "CurryMachine", .trigger = Trigger::Tap},
    {.type = "GreenTeaMachine", .serves = Serves::OrTosses},
    {.type = "SoupMachine", .serves = Serves::OrTosses},
    {.type = "KouchaMachineController", .oneAtATime = true, .seconds = 1.6, .serves = Serves::OrTosses},
    {.type = "CocktailMachineController", .plates = 2, .oneAtATime = true, .seconds = 1.7, .serves = Serves::IfWanted},
    {.type = "SodaMachineController", .serves = Serves::IfWanted},
    {.type = "PizzaCocktailMachineController", .serves = Serves::IfWanted},
    {.type = "JuiceMachineController", .serves = Serves::IfWanted},
    {.type = "KachangMachine"},
};

class Makers : public KitchenTest {
 protected:
  Makers() {
    // One count for each level, so the second entry applies at level 2. A test body runs later and
    // may overwrite it before it opens a scene.
    StationRecord().machineCounts = {1, 3, 3};
    Data().SetMachineLevel(kStation, 2);
  }

  // The holder is there even for stations that are not fed from it, so one scene serves all
  // triggers. `more` takes extra pieces, such as a special plate that `plates` refers to.
  void OpenWith(std::string_view type, std::string_view extends = "Maker", std::string_view plates = "#Plates/*",
                std::string_view more = "") {
    Open(Units(type, extends, fmt::format(R"(foodId="17000" plates="{}")", plates)) + std::string(more) +
         R"(<IngredientHolder name="Holder" extends="Tray" y="-450" id="17000" machines="#Unit1"/>)");
  }
};

class BatchMakers : public Makers, public testing::WithParamInterface<Maker> {
 protected:
  void OpenAndStart() {
    OpenWith(GetParam().type);
    // The others must still be idle here, or the tap would not be what starts them.
    EXPECT_EQ(Unit().state, GetParam().trigger == Trigger::Itself ? Working : Standby);
    if (GetParam().trigger != Trigger::Itself) Tap(GetParam().trigger == Trigger::Fed ? "Holder" : "Unit1");
  }
  static int Filled() { return static_cast<int>(std::ranges::count(OnPlates(), kBase)); }
};

TEST_P(BatchMakers, FillThePlatesThatThePlayerOwns) {
  const Maker& maker = GetParam();
  OpenAndStart();
  EXPECT_EQ(CountActive("Plate"), maker.plates);
  EXPECT_EQ(LookOf("Unit1"), 2);

  // Open has used up part of the batch if the station started by itself, so the start is worked
  // out backwards: with a duration of 3 s and 2.8 s left, it lies 0.2 s in the past.
  const double start = Time::Now() - (Unit().workDuration - Unit().timeRemain.SecondsLeft());
  driver->Until([] { return Filled() > 0; });
  EXPECT_NEAR(Time::Now() - start, maker.seconds, 0.05);
  EXPECT_EQ(Filled(), maker.oneAtATime ? 1 : maker.plates);
  EXPECT_EQ(Mixer::Get().TimesPlayed("kitchen/ready"), maker.chimes);

  // Time for the single dishes to fill the remaining plates, and for several batches more, which
  // must find no room.
  driver->Wait(20);
  EXPECT_EQ(Filled(), maker.plates);
  // Tossing a dish frees one plate. That sets a self-starting station to work again, while the
  // others wait for their trigger.
  DoubleTap("Plate2");
  driver->Step();
  EXPECT_EQ(Unit().state, maker.trigger == Trigger::Itself ? Working : Standby);

  // The batch is under way when the level ends. Four seconds outlast even the slowest kind, yet
  // the plate freed above must stay empty.
  Unit().FillIngredent();
  EndLevel();
  driver->Wait(4);
  EXPECT_EQ(Filled(), maker.plates - 1);
}

TEST_P(BatchMakers, ServeFromTheirPlatesIfTheyAreThatKind) {
  const Maker& maker = GetParam();
  // With instant cooking the plates are full within 1 s instead of 3. The ASSERT below ends the
  // test if they are not, because the later steps need a dish to serve.
  Boost({ItemId::kInstantCook});
  OpenWith(maker.type);
  Unit().FillIngredent();
  driver->Wait(1);
  ASSERT_EQ(Filled(), maker.plates);

  // No customer is seated yet, so a double tap can only toss. The half second after the order
  // gives the freed plate time to fill again.
  DoubleTap("Unit1");
  EXPECT_EQ(Level().throwFoods.size(), maker.serves == Serves::OrTosses ? 1 : 0);
  Order({kBase});
  driver->Wait(0.5);
  Tap("Unit1");
  if (maker.serves != Serves::Nothing) {
    EXPECT_EQ(Unit().state, Working);
  }
  EXPECT_EQ(Served().size(), maker.serves == Serves::Nothing ? 0 : 1);
  // Served has waited a second, in which instant cooking has replaced the dish that went to the
  // customer.
  EXPECT_EQ(Filled(), maker.plates);
}

TEST_P(BatchMakers, DeliverNothingWhileLocked) {
  StationRecord().unlock = 5;
  OpenWith(GetParam().type);
  Tap("Unit1");
  // Longer than a whole batch, so a station that had started in spite of its lock would have
  // delivered by now.
  driver->Wait(4);
  EXPECT_EQ(CountActive("Plate"), GetParam().platesWhileLocked);
  EXPECT_EQ(Filled(), 0);
  EXPECT_EQ(Unit().state, Standby);
}

INSTANTIATE_TEST_SUITE_P(Stations, BatchMakers, testing::ValuesIn(kMakers), kByType);

TEST_F(Makers, CyclesThatRepeatLoseNoTimeBetweenTurns) {
  struct Cycle {
    const char *type, *extends;
    int level;
    float workTime;
    /// From the start of the first batch; for the dough, which shows no start, from its first base less 0.3 s.
    std::vector<double> readyAt;
  };
  // The times fit the work time divided by the level, plus a pause: 6 / 3 + 0.2 = 2.2 for the
  // first kind and 6 / 2 + 0.1 = 3.1 for the second. The dough has a fixed turn of 0.65 s.
  const Cycle kCycles[] = {
      {"CocktailMachineController", "Maker", 3, 6, {2.2, 4.4, 6.6}},
      {"KouchaMachineController", "Maker", 2, 6, {3.1, 6.2}},
      {"IngredientsPizzaHolder", "Tray", 1, kWorkTime, {0.3, 0.95, 1.6}},
  };
  StationRecord().machineCounts = {1, 2, 3};
  for (const auto& [type, extends, level, workTime, readyAt] : kCycles) {
    SCOPED_TRACE(type);
    Data().SetMachineLevel(kStation, level);
    StationRecord().workTimes.assign(3, workTime);
    const bool isDough = std::string_view(type) == "IngredientsPizzaHolder";
    Open(isDough ? fmt::format(R"(<{} name="Unit1" extends="Tray" id="{}" foodId="17000" plates="#Plates/*"/>)", type,
                               kBase)
                 : Units(type, extends, R"(foodId="17000" plates="#Plates/*")"));

    const auto filled = [] { return std::ranges::count(OnPlates(), kBase); };
    double start = Time::Now() - (Unit().workDuration - Unit().timeRemain.SecondsLeft());
    std::vector<double> ready;
    while (std::ssize(ready) < std::ssize(readyAt)) {
      driver->Step();
      while (filled() > std::ssize(ready)) ready.push_back(Time::Now());
    }
    // This meets the first time by definition, so for the dough it is the gaps between dishes that
    // are tested.
    if (isDough) start = ready.front() - readyAt.front();
    for (size_t dish = 0; dish < readyAt.size(); ++dish) {
      // All dishes are measured from one common start, so a delay that added up from turn to turn
      // would show. One frame of lateness is allowed, because a dish is noticed only after a step.
      EXPECT_GE(ready[dish] - start, readyAt[dish] - 1e-6) << dish;
      EXPECT_LT(ready[dish] - start, readyAt[dish] + lab::Driver::kFrame) << dish;
    }
  }
}

TEST_F(Makers, AServingTapStartsTheBrewAfresh) {
  OpenWith("GreenTeaMachine");
  // A dish put there by hand lets the tap serve while the first brew is still running. With less
  // than 1 s left, the jump back to about 3 s is easy to tell from a timer that ran on.
  PlateNo(1).StoreCookedFood(kBase);
  Order({kBase});
  driver->Until([] { return Unit().timeRemain.SecondsLeft() < 1; });
  Tap("Unit1");
  EXPECT_NEAR(Unit().timeRemain.SecondsLeft(), kWorkTime, 0.1);
}

TEST_F(Makers, TakoyakiPlatesComeOutALevelEarly) {
  // The station unlocks one level after the one being opened, yet both plates are out already.
  StationRecord().unlock = 2;
  OpenWith("TakoyakiMachineController");
  EXPECT_EQ(CountActive("Plate"), 2);
}

TEST_F(Makers, SashimiWaitsForATapAndAnEmptyPlate) {
  OpenWith("SashimiMachineController", "Cooker", "#Plate1");
  Tap("Holder");
  // Nothing is delivered in all this time, so the plate is still free for another dish.
  driver->Wait(30);
  PlateNo(1).StoreCookedFood(kHau);
  const Vec2 restingAt = PlateNo(1).node.position;
  Tap("Unit1");
  // The occupied plate hops instead of taking the dish. The station keeps it, and the same tap
  // delivers it once the plate is empty.
  EXPECT_TRUE(Hops("Plate1", restingAt));
  DoubleTap("Plate1");
  Tap("Unit1");
  EXPECT_THAT(OnPlates(), ElementsAre(kBase, 0, 0));
  EXPECT_EQ(Unit().state, Standby);
}

TEST_F(Makers, TheSkewerPlateHoldsOneForEachLevelOfItsGrill) {
  OpenWith(
      "YakitoriMachineController", "SkewerGrill", "#Skewers",
      R"(<YakitoriServePlateController name="Skewers" extends="SkewerPlate" y="-250" foodId="17000" idMachine="100"/>)");
  const auto onAnchors = [] {
    std::vector<int> counts;
    for (const auto& anchor : The("Skewers").node.At("Anchors").Children()) counts.push_back(anchor->ChildCount());
    return counts;
  };
  Tap("Holder");
  Await(Standby);
  // Level 2 gives two skewers, which take the second and fourth of the five anchors.
  EXPECT_THAT(onAnchors(), ElementsAre(0, 1, 0, 1, 0));
  DoubleTap("Skewers");
  EXPECT_THAT(onAnchors(), ElementsAre(0, 0, 0, 1, 0));

  Tap("Holder");
  Await(Standby);
  Boost({ItemId::kAutoServe});
  Order({kBase, kBase, kBase});
  // The plate was filled up to two again, not three, so the third order stays open.
  EXPECT_THAT(Served(), ElementsAre(kBase, kBase));
}

TEST_F(Makers, WineAndWaterGoStraightToACustomer) {
  struct Dispenser {
    const char *type, *extends, *group;
    size_t drinks;
  };
  for (const auto& [type, extends, group, drinks] :
       {Dispenser{"WineMachine", "WineDispenser", "MultiMachineController", 2},
        Dispenser{"WaterMachine", "Maker", "MultiWaterMachine", 1}}) {
    SCOPED_TRACE(type);
    // Takes away the auto-serve left by the previous turn, which would hand out drinks before the
    // taps are counted.
    Boost({});
    Open(Group(group, Units(type, extends, R"(foodId="17000")")));
    Await(Completed);
    // These stations hold their drinks themselves, and without a customer a double tap must not
    // toss any.
    DoubleTap("Unit1");
    EXPECT_EQ(Unit().Describe().dishes.size(), drinks);

    Order({kBase, kBase, kBase});
    // Three taps are more than there are drinks. The surplus ones serve nothing, and the emptied
    // station is pouring again.
    for (int tap = 0; tap < 3; ++tap) Tap("Unit1");
    EXPECT_EQ(Unit().state, Working);
    EXPECT_EQ(Served().size(), drinks);

    Boost({ItemId::kAutoServe});
    // Time for one more pour. The wine has 3 - 2 = 1 order left and the water machine pours a
    // single drink, so in both cases the total grows by one.
    driver->Wait(kWorkTime);
    EXPECT_EQ(Served().size(), drinks + 1);
    EXPECT_THAT(Level().throwFoods, IsEmpty());
  }
}

}  // namespace
}  // namespace pan
