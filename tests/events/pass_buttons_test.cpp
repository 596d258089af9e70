/*
 * Checks the menu's pass buttons: when a pass is introduced, what its countdown, bar and badge
 * show, how its period ends, and whether the buttons stay clear of their neighbours. Tests launch
 * with remote settings that switch chosen passes on, write stored values directly or through
 * Running, enter the menu and read labels, tap targets, panels and preferences. The launch has to
 * come first, because the pass data is reached through the launched game. Values that the menu
 * shows are written before it is entered.
 */
#include "events/passes/pass_buttons.h"

#include <regex>

#include "core/prefs.h"
#include "core/time/time_stamp.h"
#include "events/passes/pass_data_controllers.h"
#include "menu/detail/detail_panel_controller.h"
#include "play/play_prefs.h"
#include "support/home_test.h"

namespace pan {
namespace {

/// The tests' clock stands on 2026-03-01, inside these dates; the passes open after level 1-3.
constexpr char kOn[] = R"({"active":true, "level":"1_3", "dayStart":"2026/2/20", "dayEnd":"2026/3/20"})";
// Ended a month before the tests' clock, so a pass with these settings is off by its dates while
// its level is still reached.
constexpr char kOver[] = R"({"active":true, "level":"1_3", "dayStart":"2026/1/1", "dayEnd":"2026/2/1"})";

class PassButtonTest : public HomeTest {
 protected:
  /// Each named pass on; the others off, as they ship out of season.
  void LaunchWith(std::initializer_list<const char*> onKeys, const char* settings = kOn) {
    // One settings string serves every key. A test that needs different dates for two passes calls
    // Launch with its own map.
    Remote remote;
    for (const char* key : onKeys) remote.emplace(key, settings);
    Launch(remote);
  }

  /// Introduced, with a period that ends that long from now.
  static void Running(const PassButtonMember& member, double secondsLeft) {
    // A negative secondsLeft gives a period that is already over but not yet marked done, which is
    // the state that the menu has to clean up.
    Pass& pass = member.pass();
    pass.hasShow.Set(1);
    pass.doneEvent.Set(0);
    pass.hash.Set(TimeStamp::ToStoredEnd(TimeStamp::LocalNow() + secondsLeft));
  }

  // Level 1-4 lies just past the 1-3 at which the passes open.
  void EnterMenu() { ShowMapAfter({1, 4}); }

  /// Whether the node is switched on, even while a panel hides the bars.
  static bool IsShown(std::string_view path) {
    // Looks only below LeftButtons, so a node of the same name elsewhere does not count.
    // IsActiveSelf leaves the parents out, which is why a hidden bar does not matter; a missing
    // node counts as not shown.
    const Ref<Node> node = FindNode(path, *FindNode("LeftButtons"));
    return node && node->IsActiveSelf();
  }

  /// The targets that a player can tap inside that folder of the scene.
  std::vector<lab::Sight> TargetsUnder(std::string_view folder) const {
    // The folder may stand anywhere in the path. Callers give it with slashes on both sides, so a
    // longer name that merely contains it does not match.
    std::vector<lab::Sight> found;
    for (const lab::Sight& target : driver->Targets()) {
      if (target.path.find(folder) != std::string::npos) found.push_back(target);
    }
    return found;
  }

  template <class T>
  static T& Button() {
    // The component must exist in the current scene, as the result is dereferenced at once. Fetch
    // it again after the map has been entered anew.
    return *FindComponent<T>();
  }
};

TEST_F(PassButtonTest, APassIsIntroducedOnceAfterAWinAndItsButtonTakesOver) {
  LaunchWith({"christmas_night_data"});
  Win({1, 4});
  Scenes::Get().Load("MainMenu");
  driver->Until("ChristmasNightTutorial", 20);
  const Pass& pass = *ChristmasNightDataController::instance;
  // The period counts from the intro and not from the season's dates: 20 days after 1 March is 21
  // March, a day past the dayEnd of 20 March.
  EXPECT_NEAR(pass.hash.Get(), TimeStamp::LocalNow() + 20 * kSecondsPerDay, 32);
  EXPECT_EQ(pass.points.Get(), 3) << "the intro's gift";
  EXPECT_TRUE(driver->Sees("ChristmasNightIntroButton"));
  EXPECT_FALSE(driver->Sees("ChristmasNightButton"));
  // The stored end is the nearest float, good to 32 s.
  EXPECT_THAT(TextOf("ChristmasNightIntroButton/Countdown"), testing::MatchesRegex(" (19d23h|20d00h)"));

  Tap("ChristmasNightTutorial/Spot");
  // The tap on the spot both introduces the pass and opens its panel.
  EXPECT_THAT(driver->Panels(), testing::ElementsAre("ChristmasNightPanel"));
  EXPECT_EQ(pass.hasShow.Get(), 1);
  EXPECT_GE(IntPref("cn_FirstTutorial").Get(), 1);
  // The panel's own guide, whose last tap opens the gold track's offer, then their closes.
  Tap("PassTutorialTiers/Spot");
  Tap("PassTutorialGold/Spot");
  // The pass panel and the offer on top of it, hence the two Backs that follow.
  EXPECT_EQ(driver->Panels().size(), 2);
  Back();
  Back();
  EXPECT_THAT(driver->Panels(), testing::IsEmpty());
  EXPECT_FALSE(driver->Sees("ChristmasNightIntroButton"));
  EXPECT_TRUE(driver->Sees("ChristmasNightButton"));
  // The regular button puts a space between days and hours, where the intro button has none.
  EXPECT_THAT(TextOf("ChristmasNightButton/Countdown"), testing::MatchesRegex(" (19d 23h|20d 00h)"));
  EXPECT_EQ(prefs::kEnergyRevertCN.Get(), 1);

  // Another win finds it introduced: no second intro, and the period stands.
  const float end = pass.hash.Get();
  // An hour makes a restarted period visible. EXPECT_FLOAT_EQ lets four float steps pass, 256 s at
  // these stamps, so the skip has to be well above that.
  driver->Skip(kSecondsPerHour);
  Win({1, 5});
  Scenes::Get().Load("MainMenu");
  driver->Wait(6);
  EXPECT_FALSE(driver->Sees("ChristmasNightTutorial"));
  EXPECT_FLOAT_EQ(pass.hash.Get(), end);
  EXPECT_TRUE(IsShown("ChristmasNightButton")) << "under the level list";
}

TEST_F(PassButtonTest, AnIntroWaitsWhileAPanelHasSentItsButtonAway) {
  LaunchWith({"easter_day_pass_data"});
  EnterMenu();
  Data().currentChapter = 1;
  Menu().detailPanel->OpenDetailPanel(MenuTab::kLevels);
  driver->Wait(kSettled);
  // A refused intro must leave no trace: the stored end stays 0, so the player's period does not
  // run before the player has seen the pass.
  EXPECT_FALSE(PassButton::IntroduceDue(Menu()));
  EXPECT_FLOAT_EQ(EasterDayPassMember().pass().hash.Get(), 0);
  Back();
  // Closing the level list may bring up the coin offer, which would hold the intro back as well.
  if (driver->Sees("FreeCoinPanel")) Back();
  EXPECT_TRUE(PassButton::IntroduceDue(Menu()));
  driver->Until("EasterDayPassTutorial", 2);
  EXPECT_TRUE(driver->CanTap("EasterDayPassTutorial/Spot"));
}

TEST_F(PassButtonTest, TheHeartsIntroOpensTheirFlyInAndTheirPanelOpensByItselfOnceATierIsReached) {
  LaunchWith({"collect_heart_data"});
  Pass& hearts = *CollectHeartDataController::instance;
  // Set beforehand, so that the 0 read after the intro can only have been written since.
  hearts.doneEvent.Set(1);
  Win({1, 4});
  Scenes::Get().Load("MainMenu");
  driver->Until("CollectHeartTutorial", 20);
  EXPECT_EQ(hearts.doneEvent.GetOr(1), 0) << "the hearts' fly-in waits for it";
  EXPECT_NEAR(hearts.hash.Get(), TimeStamp::LocalNow() + kSecondsPerWeek, 64);
  Tap("CollectHeartTutorial/Spot");
  EXPECT_EQ(hearts.hasShow.Get(), 1);
  EXPECT_EQ(TextOf("CollectHeartButton/Fill"), "0/5") << "the button that takes over shows its bar at once";

  // Four hearts of the first tier's five: the bar, and no panel by itself.
  hearts.points.Set(4);
  ShowMapAfter({1, 4});
  EXPECT_EQ(TextOf("CollectHeartButton/Fill"), "4/5");
  CollectHeartController& button = Button<CollectHeartController>();
  // With no tier reached the call reports false and leaves its check counter at 0.
  EXPECT_FALSE(button.CheckOpenAndReciveReward());
  EXPECT_EQ(button.check, 0);

  // A heart level brings the fifth and three more: the bar starts on the next tier, and the hearts just won show.
  hearts.points.Set(8);
  // Eight hearts fill the first tier of 5 and leave 3, and the second tier needs 8 of its own, so
  // the bar reads 3/8. The flag and the cached 4 make the button show +4, and entering the menu
  // uses the flag up.
  prefs::kCanCollectHeart2.Set(1);
  prefs::kTotalHeartCache.Set(4);
  ShowMapAfter({1, 4});
  EXPECT_EQ(TextOf("CollectHeartButton/Fill"), "3/8");
  EXPECT_EQ(TextOf("CollectHeartButton/Gain/Count"), "+4");
  EXPECT_EQ(prefs::kCanCollectHeart2.Get(), 0);
  EXPECT_TRUE(Button<CollectHeartController>().CheckOpenAndReciveReward());
  // One tier is reached and now one is recorded, so nothing is left to open the panel for. Without
  // this record the call would still say yes.
  prefs::kCollectHeartLevelReward.Set(1);
  EXPECT_FALSE(Button<CollectHeartController>().CheckOpenAndReciveReward()) << "the panel has recorded it";
}

TEST_F(PassButtonTest, TheHeartsPanelLeavesAGuideThatOpensAfterTheWinAlone) {
  LaunchWith({"collect_heart_data"});
  Running(CollectHeartMember(), kSecondsPerDay);
  // Eight hearts reach the first tier, so the panel would open by itself if the guide were not
  // there.
  CollectHeartMember().pass().points.Set(8);
  // The win that fills the first chest brings its guide, which holds the screen.
  Win({1, 7});
  Scenes::Get().Load("MainMenu");
  driver->Until("MysteryBoxTutorialPanel", 10);
  // Leaves the hearts' panel time to open wrongly; checking at once would prove nothing.
  driver->Wait(4);
  EXPECT_TRUE(driver->Sees("MysteryBoxTutorialPanel"));
  EXPECT_FALSE(driver->Sees("CollectHeartPanel")) << "under the guide, with nothing to tap";
  EXPECT_EQ(prefs::kCollectHeartLevelReward.Get(), 0) << "the tier waits for the panel's next opening";
}

TEST_F(PassButtonTest, EachButtonCountsDownInItsOwnFormat) {
  LaunchWith({"event_pass_data", "easter_day_pass_data"});
  // The stored end is the nearest float, up to 32 s either side of the end asked for, so the minutes may be one off.
  struct Case {
    double left;
    const char* eventPass;
    const char* easter;
  };
  // The halves keep rounding away from the leading unit. 5.5 h moved by 32 s still shows 05h, with
  // 29 or 30 minutes. 42.5 min lies between 41m58s and 43m02s, so the minutes may be 41 to 43 and
  // the seconds anything.
  const Case cases[] = {
      {3 * kSecondsPerDay + 5.5 * kSecondsPerHour, " 03d05h", " 03d 05h"},
      {5.5 * kSecondsPerHour, " 05h(29|30)m", " 05h (29|30)m"},
      {42.5 * kSecondsPerMinute, " 4[123]m[0-5][0-9]s", " 4[123]m [0-5][0-9]s"},
  };
  for (const Case& c : cases) {
    Running(EventPassMember(), c.left);
    Running(EasterDayPassMember(), c.left);
    EnterMenu();
    // Longer than one second, so that the label has ticked at least once before it is read.
    driver->Wait(1.1);
    EXPECT_THAT(TextOf("EventPassButton/Countdown"), testing::MatchesRegex(c.eventPass)) << c.left;
    EXPECT_THAT(TextOf("EasterDayPassButton/Countdown"), testing::MatchesRegex(c.easter)) << c.left;
  }
}

/// The seconds that a countdown such as " 01d02h", " 01h02m03s" or " 02m 03s" shows.
int ShownSeconds(const std::string& text) {
  // Takes each number with the unit letter right behind it and skips the spaces, so both button
  // formats can be read. " 01d02h" gives 86400 + 7200 = 93600. Units that the text leaves out add
  // nothing.
  static const std::regex kPart("(\\d+)([dhms])");
  int seconds = 0;
  for (auto part = std::sregex_iterator(text.begin(), text.end(), kPart); part != std::sregex_iterator(); ++part) {
    // stoi reads base ten, so a leading zero as in 08 does no harm.
    const int value = std::stoi((*part)[1]);
    switch ((*part)[2].str()[0]) {
      case 'd': seconds += value * kSecondsPerDay; break;
      case 'h': seconds += value * kSecondsPerHour; break;
      case 'm': seconds += value * kSecondsPerMinute; break;
      // The pattern admits only d, h, m and s, so what remains here is seconds.
      default: seconds += value;
    }
  }
  return seconds;
}

// A float holds the stamps of these years only to 64 s. Whatever the date, the button, its panel, and the button again
// once the panel has closed show the whole seconds to the stored end at every frame, so that they agree and tick once a
// second, and the panel closes as the period ends.
TEST_F(PassButtonTest, APassButtonAndItsPanelCountTheSecondsToTheEndOfThePeriod) {
  struct Case {
    int year;
    const char* clock;
    double left;
  };
  const Case cases[] = {
      {2026, "2026-03-01T10:00:00+02:00", 1000.4},
      {2030, "2030-03-10T23:59:41+09:00", 3000.9},
      {2033, "2033-03-05T04:00:07-05:00", 70.2},
  };
  // Steps through 180 frames, three seconds, and compares the label with the stored end at each
  // one. A failed ASSERT leaves only this lambda, and the test itself goes on with its next step.
  const auto expectSecondsTicking = [&](std::string_view label, const char* clock) {
    const Pass& pass = *EventPassDataController::instance;
    std::vector<int> shown;
    for (int frame = 0; frame < 3 * 60; ++frame) {
      driver->Step();
      const int seconds = ShownSeconds(TextOf(label));
      const double left = TimeStamp::Until(pass.hash.Get(), TimeStamp::LocalNow());
      ASSERT_NEAR(seconds, left, 1) << label << " at " << clock;
      // Keeps a value only when it differs from the last one, so a label that jumped back up would
      // add an entry and fail the check of the steps below.
      if (shown.empty() || shown.back() != seconds) shown.push_back(seconds);
    }
    // Three seconds hold three or four whole values, depending on where in a second the first
    // frame falls.
    EXPECT_THAT(shown.size(), testing::AnyOf(3u, 4u)) << label << " at " << clock;
    for (size_t tick = 1; tick < shown.size(); ++tick) EXPECT_EQ(shown[tick - 1] - shown[tick], 1) << label;
  };
  for (const Case& c : cases) {
    options.clock = c.clock;
    // The season has to follow the case's year, or the pass would be off by its dates. The doubled
    // braces come out as single ones.
    const std::string on =
        fmt::format(R"({{"active":true, "level":"1_3", "dayStart":"{0}/2/20", "dayEnd":"{0}/3/20"}})", c.year);
    LaunchWith({"event_pass_data"}, on.c_str());
    Running(EventPassMember(), c.left);
    IntPref("ep_FirstTutorial").Set(2);
    EnterMenu();
    expectSecondsTicking("EventPassButton/Countdown", c.clock);
    Tap("EventPassButton");
    ASSERT_THAT(driver->Panels(), testing::ElementsAre("EventPassPanel")) << c.clock;
    expectSecondsTicking("EventPassPanel/Body/Timer/Time", c.clock);
    Back();
    expectSecondsTicking("EventPassButton/Countdown", c.clock);
    Tap("EventPassButton");

    const Pass& pass = *EventPassDataController::instance;
    // Stops one second short of the end, so the closing happens in frames that are stepped one by
    // one.
    driver->Skip(TimeStamp::Until(pass.hash.Get(), TimeStamp::LocalNow()) - 1);
    // Ends on the very frame in which the panels are gone, so the time left that is read below is
    // the moment of closing. Closing more than half a second early or late fails.
    for (int frame = 0; frame < 3 * 60 && !driver->Panels().empty(); ++frame) driver->Step();
    EXPECT_THAT(driver->Panels(), testing::IsEmpty()) << c.clock;
    EXPECT_NEAR(TimeStamp::Until(pass.hash.Get(), TimeStamp::LocalNow()), 0, 0.5) << "closed at the end, " << c.clock;
  }
}

TEST_F(PassButtonTest, TheBadgeLightsForAClaimableTierAndClearsOnlyWhenNothingIsLeft) {
  LaunchWith({"event_pass_data"});
  Running(EventPassMember(), kSecondsPerDay);
  const PassKeys& keys = EventPassMember().Keys();
  // In the statuses 1 is ready to claim and 2 is claimed. wasLit is the badge before the checks,
  // and it matters: an unclaimed chest keeps a lit badge lit but does not light a dark one.
  struct Case {
    const char* what;
    int bought;
    int free0;
    int vip0;
    int chest;
    bool wasLit;
    bool isLit;
    int points = 0;
  };
  const Case cases[] = {
      {"a free tier to claim", 0, 1, 0, 0, false, true},
      {"a premium tier to claim", 1, 2, 1, 0, false, true},
      {"nothing left without the premium", 0, 2, 1, 0, true, false},
      {"a buyer's chest still to claim", 1, 2, 2, 1, true, true},
      {"a buyer with the chest claimed", 1, 2, 2, 2, true, false},
      {"the chest alone never lights it", 1, 0, 0, 1, false, false},
      {"a tier that the points reached since the panel last opened", 0, 0, 0, 0, false, true, 2},
      {"a reached tier already claimed", 0, 2, 0, 0, false, false, 2},
  };
  EnterMenu();
  EventPassController& button = Button<EventPassController>();
  for (const Case& c : cases) {
    keys.buyPack->Set(c.bought);
    keys.FreeStatus(0).Set(c.free0);
    keys.VipStatus(0).Set(c.vip0);
    // The chest's status sits one past the last tier, at index kTierCount.
    keys.VipStatus(PassButton::kTierCount).Set(c.chest);
    keys.Data().points.Set(c.points);
    Node& badge = FindNode("EventPassButton")->At("Badge");
    badge.SetActive(c.wasLit);
    // Both checks run for each case, so isLit is what the pair leaves behind, whichever of them
    // changed the badge.
    button.CheckNoti();
    button.CheckUnactiveNoti();
    EXPECT_EQ(badge.IsActiveSelf(), c.isLit) << c.what;
  }
}

TEST_F(PassButtonTest, APeriodEndsOnceAVisitAndGivesTheEnergyCapBackOnlyWhenNoOtherPassRuns) {
  LaunchWith({"christmas_night_data"});
  const Pass& christmas = *ChristmasNightDataController::instance;
  // Over for an hour, but not marked done, so the next visit has to end it.
  Running(ChristmasNightMember(), -kSecondsPerHour);
  christmas.points.Set(40);
  prefs::kEnergyRevertCN.Set(1);
  // A player's period of the Easter pass runs on after its dates; its energy reward raised the cap.
  Running(EasterDayPassMember(), kSecondsPerDay);
  // The energy is raised together with the cap, so the test can see that both fall from 8 to 5
  // once no pass runs.
  prefs::kMaxEnergy.Set(8);
  Data().SetEnergy(8);

  EnterMenu();
  EXPECT_EQ(christmas.doneEvent.Get(), 1);
  EXPECT_EQ(christmas.points.Get(), 0);
  EXPECT_EQ(IntPref("CN_Set_Active_False").Get(), 1);
  EXPECT_FALSE(driver->Sees("ChristmasNightButton"));
  EXPECT_EQ(prefs::kMaxEnergy.Get(), 8) << "the running Easter pass keeps what it gave";
  EXPECT_EQ(Data().Energy(), 8);

  // With the Easter pass over too, the next visit takes the cap back, once: the flags stay set.
  EasterDayPassMember().pass().doneEvent.Set(1);
  EnterMenu();
  EXPECT_EQ(prefs::kMaxEnergy.Get(), 5);
  EXPECT_EQ(Data().Energy(), 5);
  EXPECT_EQ(prefs::kEnergyRevertCN.Get(), 1);
  // Raised by hand again within the same visit: a check that ran every frame would pull it back to
  // 5 during the wait.
  prefs::kMaxEnergy.Set(8);
  driver->Wait(2);
  EXPECT_EQ(prefs::kMaxEnergy.Get(), 8) << "not every frame";
}

TEST_F(PassButtonTest, TheHeartsStayOffWhileChristmasNightIsOnOrItsPeriodRuns) {
  LaunchWith({"collect_heart_data", "christmas_night_data"});
  EXPECT_FALSE(CollectHeartDataController::instance->GetActiveEvent()) << "Christmas night's dates";

  // The two passes need different dates here, which LaunchWith cannot give. With Christmas night
  // over by its dates, only a player's own period can still block the hearts.
  Launch({{"collect_heart_data", kOn}, {"christmas_night_data", kOver}});
  const Pass& hearts = *CollectHeartDataController::instance;
  EXPECT_TRUE(hearts.GetActiveEvent());
  Running(ChristmasNightMember(), kSecondsPerDay);
  EXPECT_FALSE(hearts.GetActiveEvent()) << "a player's period of Christmas night";
  // Marking the period done frees the hearts, although its stored end still lies a day ahead.
  ChristmasNightMember().pass().doneEvent.Set(1);
  EXPECT_TRUE(hearts.GetActiveEvent());
}

TEST_F(PassButtonTest, ThePassButtonsLeaveTheRoadFree) {
  LaunchWith({"event_pass_data", "easter_day_pass_data", "collect_heart_data"});
  for (const PassButtonMember* member : {&EventPassMember(), &EasterDayPassMember(), &CollectHeartMember()}) {
    Running(*member, kSecondsPerDay);
  }
  ShowMapAfter({1, 6});
  const std::vector<lab::Sight> buttons = TargetsUnder("/LeftButtons/");
  const std::vector<lab::Sight> levels = TargetsUnder("/Segments/");
  // Without these two checks an empty list would let the loops below pass with nothing compared.
  ASSERT_GE(buttons.size(), 4u) << "the VIP's and the three passes'";
  ASSERT_FALSE(levels.empty());
  for (const lab::Sight& button : buttons) {
    for (const lab::Sight& level : levels) {
      // Compares every button with every level node on the screen, so the message names the exact
      // pair that overlaps.
      EXPECT_TRUE(button.rect.Intersection(level.rect).IsEmpty()) << button.path << " covers " << level.path;
    }
  }
}

TEST_F(PassButtonTest, TheHeartsJustWonPopUpOnTheirOwnButtonClearOfTheOneAbove) {
  LaunchWith({"event_pass_data", "collect_heart_data"});
  Running(EventPassMember(), kSecondsPerDay);
  Running(CollectHeartMember(), kSecondsPerDay);
  prefs::kCanCollectHeart2.Set(1);
  prefs::kTotalHeartCache.Set(4);
  ShowMapAfter({1, 6});
  const std::vector<lab::Sight> buttons = TargetsUnder("/LeftButtons/");
  ASSERT_GE(buttons.size(), 3u) << "the hearts' below the VIP's and the event pass's";

  bool seen = false;
  // The gain shows only for a while, so the labels are sampled every tenth of a second for about
  // four seconds instead of once.
  for (double waited = 0; waited < 4; waited += 0.1) {
    driver->Wait(0.1);
    for (const lab::Sight& label : driver->Labels()) {
      if (!label.path.ends_with("CollectHeartButton/Gain/Count")) continue;
      seen = true;
      for (const lab::Sight& button : buttons) {
        // The gain belongs to the hearts' own button and may cover it; only the others have to
        // stay clear.
        if (button.path.ends_with("CollectHeartButton")) continue;
        EXPECT_TRUE(label.rect.Intersection(button.rect).IsEmpty()) << "the gain covers " << button.path;
      }
    }
  }
  // Guards the loop above, which would pass without a single comparison if the label did not turn
  // up.
  EXPECT_TRUE(seen) << "the gain never showed";
}

TEST_F(PassButtonTest, APassWithFaultyContentIsNeitherIntroducedNorShown) {
  Launch(
      {{"easter_day_pass_data", kOn}, {"item_easter_day_pass_data", R"({"ItemEasterDayPass":[{"ticketRequire":2}]})"}});
  // The dates and the level are fine, so only the tier list, with its single incomplete entry, can
  // keep the pass off.
  Win({1, 4});
  Scenes::Get().Load("MainMenu");
  driver->Wait(6);
  EXPECT_FALSE(driver->Sees("EasterDayPassTutorial"));
  EXPECT_EQ(EasterDayPassMember().pass().hasShow.Get(), 0);
  EXPECT_FALSE(driver->Sees("EasterDayPassIntroButton"));
}

}  // namespace
}  // namespace pan
