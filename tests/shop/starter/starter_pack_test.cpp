/*
 * Checks the starter pack's button, panel, purchase and first appearance, mostly by writing the
 * stamp of the offer before the map is shown. The age of that stamp decides between the half price
 * and the deeper cut and sets the countdown, while money already spent hides the button. The
 * purchase test goes through Kill() to see what was saved, and the last test follows the offer
 * across two launches.
 */
#include "core/prefs.h"
#include "core/time/time_stamp.h"
#include "platform/scripted/script.h"
#include "shop/starter/starter_pack_controller.h"
#include "support/home_test.h"

namespace pan {
namespace {

class StarterPackTest : public HomeTest {
 protected:
  static void OfferedHoursAgo(double hours) {
    // Stored as a float like the real stamp, so the age is only about right and the checks on the
    // clock leave some room.
    prefs::kStarterPack.Set(static_cast<float>(TimeStamp::UtcNow() - hours * kSecondsPerHour));
  }
};

TEST_F(StarterPackTest, TheButtonOffersHalfPriceForThreeHoursThenTheDeeperCutAndNeverToAPayer) {
  struct Case {
    double hoursAgo;
    float paid;
    bool shows;
    std::string tag;
  };
  // Two hours are within the three of the half price, 3.01 are just past them, and a payer gets no
  // button even after one hour.
  const Case cases[] = {
      {2, 0, true, "50%\noff"},
      {3.01, 0, true, "80%\noff"},
      {1, 0.99f, false, ""},
  };
  for (const Case& c : cases) {
    OfferedHoursAgo(c.hoursAgo);
    Data().gameData.userIapValue = c.paid;
    ShowMapAfter({1, 14});
    EXPECT_EQ(driver->Sees("StarterButton"), c.shows) << c.hoursAgo;
    if (!c.shows) continue;
    EXPECT_EQ(TextOf("StarterButton/Tag/Text"), c.tag);
    const std::string clock = TextOf("StarterButton/Countdown");
    if (c.hoursAgo < 3) {
      // Two of the three hours are gone, so about one is left; the clock may already have ticked
      // below 01:00:00.
      EXPECT_TRUE(clock.starts_with(" 00:5") || clock.starts_with(" 01:00")) << clock;
    }
  }
}

// The stamp is stored as a 32-bit float, which may put it ahead of the clock.
TEST_F(StarterPackTest, TheButtonAndThePanelNeverCountMoreThanTheThreeHours) {
  // Uncapped, a stamp 100 seconds ahead would start the countdown at 03:01:40.
  prefs::kStarterPack.Set(static_cast<float>(TimeStamp::UtcNow() + 100));
  ShowMapAfter({1, 14});
  FindComponent<StarterPackController>()->OnClickOpenPanel();
  driver->Wait(kSettled);
  // The clock ends the panel's text. Its last nine characters are a space and HH:MM:SS, the same
  // form as on the button, and with this fixed width the comparison of strings below is one of
  // times.
  const std::string panel = TextOf("StarterPack50/Body/Timer/Text");
  // Both count down by themselves from where they started, each a second or two ago.
  for (const std::string& clock : {TextOf("StarterButton/Countdown"), panel.substr(panel.size() - 9)}) {
    EXPECT_LE(clock, " 03:00:00");
    EXPECT_GE(clock, " 02:59:50");
  }
}

TEST_F(StarterPackTest, BuyingGrantsEnergyRubiesAndOneOfEveryItemOnceThenTheButtonGoes) {
  OfferedHoursAgo(1);
  ShowMapAfter({1, 14});
  const int rubies = Data().Ruby();
  StarterPackController& starter = *FindComponent<StarterPackController>();
  starter.OnClickOpenPanel();
  starter.OnClickOpenPanel();
  driver->Wait(kSettled);
  EXPECT_EQ(driver->Panels().size(), 1u) << "a second tap within half a second opens nothing";
  EXPECT_GT(prefs::kStarterPackTimestamp.Get(), 0);

  Script::Get().store = StoreOutcome::Complete;
  driver->Tap("$1.99");
  // The second tap comes before any wait and must not grant the pack again: 120 rubies are
  // expected, not 240.
  driver->Tap("$1.99");
  driver->Wait(1);
  Kill();
  EXPECT_EQ(Data().Ruby(), rubies + 120);
  EXPECT_EQ(Data().gameData.unlimitedEnergyTime, 30 * 60);
  for (const int item : Data().GetAllItemIds()) EXPECT_EQ(Data().GetItemQuantity(item), 1) << item;
  EXPECT_EQ(prefs::kHasBuyStarterPack.Get(), 1);

  ShowMapAfter({1, 14});
  EXPECT_FALSE(driver->Sees("StarterButton"));
}

TEST_F(StarterPackTest, TheFirstOfferFollowsLevelTwelveAndItsFirstClosingGoesOnWithThatLevelsPopups) {
  Win({1, 12});
  Scenes::Get().Load("MainMenu");
  driver->Until("StarterPack50", 20);
  EXPECT_GT(prefs::kStarterPack.Get(), 0) << "stamped as it opened";
  Back();
  // Set by the first closing, which makes the next launch a later visit rather than the first
  // offer.
  EXPECT_EQ(prefs::kIsShowStarter.Get(), 1);

  // A later visit offers it once more, and closing it then hands over to that visit's popups.
  Launch();
  lab::EnterMenu(*driver);
  driver->Until("StarterPack50", 20);
  Back();
  EXPECT_FALSE(driver->Sees("StarterPack50"));
  driver->Wait(3);
  EXPECT_FALSE(driver->Sees("StarterPack50")) << "once in each visit";
}

}  // namespace
}  // namespace pan
