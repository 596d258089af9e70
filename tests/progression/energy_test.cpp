/*
 * Tests how energy comes back with time, by a paid refill and by a video, through the running
 * menu. A test writes energy and its time stamp into the save, opens the map, then moves the clock
 * and lets frames run, so that the menu itself does the crediting. Results are read from the save
 * and from the text on screen, and restarts or a kill show what reached the disk.
 */
#include "platform/scripted/script.h"
#include "progression/energy/energy_clock.h"
#include "support/home_test.h"

namespace pan {
namespace {

constexpr int kUnit = ENERGY_REPLENISH_TIME;

class EnergyTest : public HomeTest {
 protected:
  void OpenMenuWith(int energy, double stampAge = 0) {
    Data().gameData.energy = energy;
    Data().SetEnergyTimeStamp(TimeStamp::UtcNow() - stampAge);
    ShowMapAfter({1, 4});
  }
  // A negative number sets the clock back. The wait after the jump lets the open menu react before
  // a test reads anything.
  void Pass(double seconds) {
    driver->Skip(seconds);
    driver->Wait(1.1);
  }
  // The menu is told before and after the save changes, so the order of these three calls matters.
  void Grant(int unlimitedMinutes) {
    UIController::instance->menu.unlimitedEnergyComing.Emit();
    Data().AddUnlimitedEnergy(unlimitedMinutes);
    UIController::instance->menu.unlimitedEnergyGranted.Emit();
    driver->Wait(1.5);
  }
  /// Without the seconds, which depend on how long the menu took to open.
  static int ShownMinutes() { return std::stoi(TextOf("Line/Timer")); }
};

TEST_F(EnergyTest, TimeAwayIsCountedOnceHoweverOftenTheMenuOpens) {
  struct Case {
    int energy;
    double away;
    int expected;
  };
  // Whole units count and the result stays within 0 and 5: two units and 60 seconds from 0 give 2.
  // A stamp ahead of the clock takes units away, 4 - 2 = 2, and a huge one stops at 0. The second
  // opening in the loop must not credit the same time again.
  for (const Case& each : {Case{0, 6 * kUnit, 5}, Case{1, kUnit - 60, 1}, Case{0, 2 * kUnit + 60, 2},
                           Case{4, -2 * kUnit - 60, 2}, Case{1, -1e15, 0}}) {
    OpenMenuWith(each.energy, each.away);
    EXPECT_EQ(Data().Energy(), each.expected) << each.away;
    lab::EnterQuietMenu(*driver);
    EXPECT_EQ(TextOf("Line/Count"), std::to_string(each.expected)) << each.away;
  }
}

TEST_F(EnergyTest, TheCountdownCreditsUnitsAndKeepsTheRestAcrossARestart) {
  OpenMenuWith(1, kUnit - 90);
  EXPECT_EQ(ShownMinutes(), 1);
  // The 90 seconds finish one unit and kUnit a second, 1 + 2 = 3. The other 600 stay as progress,
  // so just under 20 of 30 minutes remain and 19 is shown.
  Pass(90 + kUnit + 600);
  EXPECT_EQ(TextOf("Line/Count"), "3");

  driver->Restart();
  ShowMapAfter({1, 4});
  EXPECT_EQ(Data().Energy(), 3);
  EXPECT_EQ(ShownMinutes(), 19);

  // Setting the clock back takes no unit but restarts the current wait: 30 minutes less 300
  // seconds is just under 25, shown as 24.
  Pass(-3 * kUnit);
  Pass(300);
  EXPECT_EQ(Data().Energy(), 3);
  EXPECT_EQ(ShownMinutes(), 24);
  Pass(9 * kUnit);
  EXPECT_EQ(TextOf("Line/Timer"), "Full");
}

TEST_F(EnergyTest, UnlimitedTimeAddsUpWhileUnitsComeBackUnderneath) {
  OpenMenuWith(0);
  Grant(0);
  Pass(kUnit);
  EXPECT_EQ(TextOf("Line/Count"), "1");

  Grant(45);
  Grant(45);
  EXPECT_EQ(ShownMinutes(), 89);
  EXPECT_FALSE(driver->Sees("Line/Count"));
  Pass(3 * kUnit);
  EXPECT_FALSE(Data().IsUnlimitedEnergy());
  EXPECT_EQ(TextOf("Line/Count"), "4");
}

TEST_F(EnergyTest, ARefillCostsFortyRubiesOnce) {
  OpenMenuWith(0, 600);
  const double stamp = Data().EnergyTimeStamp();
  Data().SetRuby(39);
  Tap("EnergyCounter/Add");
  Tap("Refill");
  EXPECT_EQ(Data().Energy(), 0);
  LeaveShop(ShopTab::Rubies);

  // Enough for two refills at 40, so a second charge would leave 5 instead of 45.
  Data().SetRuby(85);
  const Vec2 refill = FindNode("Refill")->WorldPosition();
  driver->TapAt(refill);
  driver->TapAt(refill);
  driver->Wait(2);
  EXPECT_EQ(Data().Ruby(), 45);
  EXPECT_EQ(TextOf("Line/Count"), "5");
  EXPECT_EQ(Data().EnergyTimeStamp(), stamp);
  EXPECT_FALSE(driver->CanTap("EnergyCounter/Add"));
  ExpectFreeMap();
}

TEST_F(EnergyTest, OnlyAFinishedVideoPaysAndTheOthersLeaveTheButtonsWorking) {
  OpenMenuWith(0);
  Tap("EnergyCounter/Add");
  for (const AdOutcome outcome : {AdOutcome::None, AdOutcome::Skip, AdOutcome::Fail}) {
    Script::Get().ad = outcome;
    Tap("Watch");
    EXPECT_EQ(Data().Energy(), 0);
    EXPECT_TRUE(driver->CanTap("Refill"));
  }
  Script::Get().ad = AdOutcome::Complete;
  driver->Wait(5);
  Tap("Watch");
  ExpectFreeMap();
  driver->Restart();
  ShowMapAfter({1, 4});
  EXPECT_EQ(Data().Energy(), 1);

  Data().SetEnergy(0);
  Tap("EnergyCounter/Add");
  EXPECT_FALSE(driver->Sees("Watch")) << "the placement is cooling down";
  EXPECT_NEAR(FindNode("Refill")->WorldPosition().x, 0, 1);
}

// The energy is on the disk before the video is counted as watched: a kill between the two writes never spends a video
// on nothing.
TEST_F(EnergyTest, AVideoIsNeverCountedWithoutItsEnergy) {
  OpenMenuWith(0);
  Tap("EnergyCounter/Add");
  Script::Get().ad = AdOutcome::Complete;
  driver->Wait(5);
  KillBeforeWriting("data.dat", [&] {
    driver->Tap("Watch");
    driver->Until([] { return Data().Energy() == 1; });
  });
  ShowMapAfter({1, 4});
  Tap("EnergyCounter/Add");
  // Two ends are valid: the video still offered and no energy, or the video gone and one unit
  // paid.
  EXPECT_EQ(Data().Energy(), driver->Sees("Watch") ? 0 : 1) << "counted, so paid";
}

}  // namespace
}  // namespace pan
