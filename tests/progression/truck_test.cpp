#include "core/content/item_ids.h"
#include "engine/data/preferences.h"
#include "progression/truck/ice_cream_truck.h"
#include "support/home_test.h"

namespace pan {
namespace {

class TruckTest : public HomeTest {
 protected:
  /// As a player who has had both lessons.
  void OpenTruck() {
    Data().GetTutorialData().insert(Data().GetTutorialData().end(), {102001, 102002});
    IntPref("FirstShowIc").Set(1);
    ShowMapAfter({1, 10});
    Tap("TruckButton");
  }
  static void SetStock(int stock) { Data().AddItem(ItemId::kIceCream, stock - IceCreamTruck::Stock()); }
};

TEST_F(TruckTest, ALockedTruckExplainsItselfAndANewOneTeachesTheClaim) {
  ShowMapAfter({1, 4});
  EXPECT_TRUE(driver->Sees("IceCreamTruck/Talk"));
  EXPECT_FALSE(driver->Sees("IceCreamTruck/Noti") || driver->Sees("TruckButton"));
  Menu().OpenIceCreamCarPopup();
  driver->Wait(kSettled);
  EXPECT_THAT(driver->Panels(), testing::ElementsAre("MessagePanel"));

  constexpr int kLevelListTutorial = 202;
  Data().GetTutorialData().push_back(kLevelListTutorial);
  ShowMapAfter({1, 10});
  SetStock(0);
  EXPECT_TRUE(driver->Sees("TruckButton/Dot"));
  Tap("TruckButton");
  Tap("TruckClaimGuide/Spot");
  EXPECT_EQ(IceCreamTruck::Stock(), 5);
  // Leaving in the middle of a lesson leaves nothing of it behind.
  EXPECT_TRUE(driver->Sees("TruckUpgradeGuide"));
  Back();
  while (!driver->Panels().empty()) Back();
  Tap("TruckButton");
  EXPECT_TRUE(driver->CanTap("UpgradeTruck"));
}

TEST_F(TruckTest, ABatchFillsTheStorageAtMostAndTheWaitRunsWhileTheGameIsClosed) {
  SetStock(18);
  OpenTruck();
  Tap("TakeIceCream");
  EXPECT_EQ(TextOf("Kerb/Stock/Text"), "20/20");
  EXPECT_FALSE(IceCreamTruck::Claim());

  options.clock = "2026-03-01T11:00:00+02:00";
  Launch();
  OpenTruck();
  EXPECT_NEAR(IceCreamTruck::Settle(), 3 * kSecondsPerHour, 5);
  driver->Skip(-kSecondsPerDay);
  driver->Wait(100);
  EXPECT_NEAR(IceCreamTruck::Settle(), 3 * kSecondsPerHour - 100, 5);

  driver->Skip(3 * kSecondsPerHour);
  driver->Wait(1.1);
  EXPECT_EQ(TextOf("Waiting/Text"), "Full");
  EXPECT_FALSE(driver->CanTap("TakeIceCream"));
}

TEST_F(TruckTest, UpgradesCostRubiesAndRestartTheWholeWait) {
  OpenTruck();
  Data().SetRuby(149);
  Tap("UpgradeTruck");
  EXPECT_EQ(std::pair(IceCreamTruck::Level(), Data().Ruby()), std::pair(0, 149));
  LeaveShop(ShopTab::Rubies);

  Data().SetRuby(2000);
  for (int level = 1; level <= IceCreamTruck::kTopLevel; ++level) {
    driver->Skip(kSecondsPerDay);
    Tap("UpgradeTruck");
    EXPECT_FALSE(driver->CanTap("UpgradeTruck"));
    driver->Wait(3);
    EXPECT_NEAR(IceCreamTruck::Settle(), kTruckLevels.at(level).waitSeconds, 5);
    if (level == 5) {
      EXPECT_EQ(TextOf("Now/Wait"), "02h45'");
    }
  }
  EXPECT_EQ(Data().Ruby(), 2000 - 1650);
  EXPECT_EQ(TextOf("Next/Batch"), "max");
  EXPECT_FALSE(driver->CanTap("UpgradeTruck"));
}

}  // namespace
}  // namespace pan
