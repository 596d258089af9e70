/*
 * Tests the ice cream truck: its lock and lessons, its speech bubble on the map, its batches and
 * waits, and its upgrades. OpenTruck marks the lessons as seen and opens the panel, while SetStock
 * sets the storage to an exact number. Stock, level and remaining wait are read from
 * IceCreamTruck, and the screen is checked beside them. The clock is moved with the game open or
 * closed to show that the wait follows it.
 */
#include "core/content/item_ids.h"
#include "engine/data/preferences.h"
#include "engine/scene/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "menu/map/restaurant_collection.h"
#include "progression/truck/ice_cream_truck.h"
#include "support/home_test.h"

namespace pan {
namespace {

class TruckTest : public HomeTest {
 protected:
  /// As a player who has had both lessons.
  void OpenTruck() {
    // Recorded before the map opens, so that no guide covers the panel and takes the taps of the
    // test.
    Data().GetTutorialData().insert(Data().GetTutorialData().end(), {102001, 102002});
    IntPref("FirstShowIc").Set(1);
    ShowMapAfter({1, 10});
    Tap("TruckButton");
  }
  // AddItem takes a change and not a total, so the present stock is subtracted. From 20 to 18 it
  // adds -2.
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
  // With an empty storage the claim's whole batch fits, which makes the stock 5 afterwards.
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
  // A lesson left halfway must not keep blocking the button.
  EXPECT_TRUE(driver->CanTap("UpgradeTruck"));
}

TEST_F(TruckTest, ItsBubbleIsWholeAndClearOfTheMenusButtonsWhereverTheMapStands) {
  ShowMapAfter({1, 4});
  Node& buttons = *FindNode("LeftButtons");
  const Node& truck = *FindNode("IceCreamTruck");
  const Node& bubble = *FindNode("IceCreamTruck/Talk/Bubble");
  ScrollView& map = *Menu().activeRestaurantCollection->resBackground;
  // Counts the buttons that are active themselves. The loop below only adds copies and removes
  // none, so its counts have to rise.
  const auto shown = [&] {
    return std::ranges::count_if(buttons.Children(), [](const Ref<Node>& button) { return button->IsActiveSelf(); });
  };
  // Offer buttons come and go with the calendar; copies of the plain one stand for them: a newcomer's one, then one,
  // two and three columns, which hold three each.
  constexpr float kStep = 50;
  for (const int count : {1, 3, 5, 9}) {
    while (shown() < count) Template("MenuButton").Instantiate(buttons);
    driver->Wait(0.05);
    for (const Vec2 window : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{1680, 720}, Vec2{500, 700}}) {
      Screen::Get().Resize(window);
      map.SetNormalizedX(0);
      driver->Wait(0.05);
      int seen = 0;
      // Moves the map in steps of 50 until the truck's right edge has left the screen on the left.
      // Positions where the bubble is hidden are passed over.
      while (truck.WorldRect().max.x > Screen::Bounds().min.x) {
        map.SetContentPosition(map.ContentPosition() - Vec2{kStep, 0});
        driver->Wait(0.05);
        if (!driver->Sees("IceCreamTruck/Talk/Bubble")) continue;
        ++seen;
        SCOPED_TRACE(fmt::format("{} button(s), {} x {}, the truck at {:.0f}", count, window.x, window.y,
                                 truck.WorldPosition().x));
        const Rect rect = bubble.WorldRect();
        // A rectangle cut by the screen's edge would come back smaller, so equality means that the
        // bubble is whole.
        EXPECT_EQ(rect.Intersection(Screen::Bounds()), rect) << "whole on the screen";
        for (const Ref<Node>& button : buttons.Children()) {
          const Rect over = button->WorldRect().Intersection(rect);
          // Both sides must overlap by more than nothing. A button that merely touches the
          // bubble's edge is allowed.
          EXPECT_FALSE(button->IsActive() && over.min.x < over.max.x && over.min.y < over.max.y)
              << "under " << button->name;
        }
      }
      // Guards the checks above, which would pass without testing anything if the bubble never
      // appeared.
      EXPECT_GT(seen, 0) << count << " button(s), " << window.x << " x " << window.y << ": shown somewhere";
    }
  }
}

TEST_F(TruckTest, ABatchFillsTheStorageAtMostAndTheWaitRunsWhileTheGameIsClosed) {
  SetStock(18);
  OpenTruck();
  Tap("TakeIceCream");
  // A batch is 5, but 18 + 5 is cut off at the 20 the storage holds. The next claim fails because
  // the wait has begun.
  EXPECT_EQ(TextOf("Kerb/Stock/Text"), "20/20");
  EXPECT_FALSE(IceCreamTruck::Claim());

  options.clock = "2026-03-01T11:00:00+02:00";
  Launch();
  OpenTruck();
  EXPECT_NEAR(IceCreamTruck::Settle(), 3 * kSecondsPerHour, 5);
  // Setting the clock back a day must not lengthen the wait: after it, just the 100 seconds of
  // play are taken off.
  driver->Skip(-kSecondsPerDay);
  driver->Wait(100);
  EXPECT_NEAR(IceCreamTruck::Settle(), 3 * kSecondsPerHour - 100, 5);

  driver->Skip(3 * kSecondsPerHour);
  driver->Wait(1.1);
  // The wait is over but the 20 were never used, so there is no room for a batch and nothing to
  // take.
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
    // A day lets the last wait run out. The time left after the upgrade must then be the new
    // level's full wait, which shows that the upgrade started it anew.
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
