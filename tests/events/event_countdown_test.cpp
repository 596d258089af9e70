/*
 * Checks two helpers that events lean on: the text of a countdown in each style, and the question
 * whether another popup must go before an event's own. The first is fed from a table of seconds
 * and needs no game. The second runs on the fixture's player, and asking can itself use up a
 * popup's turn, so the order and number of the calls matter.
 */
#include "events/event_countdown.h"

#include <gtest/gtest.h>

#include "core/player/level_data_controller.h"
#include "core/prefs.h"
#include "events/popups_first.h"
#include "play/play_prefs.h"
#include "support/player_test.h"

namespace pan {
namespace {

TEST(EventCountdownTest, EachStyleDropsToSmallerUnitsAsTimeRunsOut) {
  using enum EventCountdownStyle;
  // One of each unit, 90061 seconds, so a field put in the wrong place shows up. Styles without a
  // days field fold the day into hours: 24 + 1 gives 25.
  constexpr double kDayHourMinuteSecond = 86400 + 3600 + 60 + 1;
  const struct {
    double left;
    EventCountdownStyle style;
    const char* text;
  } cases[] = {
      {kDayHourMinuteSecond, Compact, " 01d01h"},
      {3661, Compact, " 01h01m"},
      {61.9, Compact, " 01m01s"},
      {kDayHourMinuteSecond, Spaced, " 01d 01h"},
      {3661, Spaced, " 01h 01m"},
      {61, Spaced, " 01m 01s"},
      {kDayHourMinuteSecond, ThreePart, " 01d01h01m"},
      {3661, ThreePart, " 01h01m01s"},
      {0.5, ThreePart, " 00m00s"},
      {kDayHourMinuteSecond, Colon, " 25:01:01"},
      {3599, Colon, " 59:59"},
      {kDayHourMinuteSecond, SpacedHours, " 25h 01m"},
      {61, SpacedHours, " 01m 01s"},
      {59, Clock, " 00:00:59"},
      {-3 * 86400.0, Spaced, " 00m 00s"},
      {100 * 86400.0, Compact, " 100d00h"},
  };
  // Fractions are cut, not rounded (61.9 reads 01s), and time already past reads as zero.
  for (const auto& c : cases) EXPECT_EQ(EventCountdown(c.left, c.style), c.text) << c.left;
}

class AnotherPopupGoesFirstTest : public PlayerTest {};

TEST_F(AnotherPopupGoesFirstTest, ThePiggyBankAndTheStarterPackEachGoFirstOnceAndTheIceCreamLessonWhileDue) {
  EXPECT_FALSE(AnotherPopupGoesFirst()) << "a fresh player owes nothing";

  Data().GetGameData().pbRuby = Data().CurrentPbStorage();
  EXPECT_TRUE(AnotherPopupGoesFirst());
  // Nothing changed since the line above, so the first call itself must have spent the piggy
  // bank's turn.
  EXPECT_FALSE(AnotherPopupGoesFirst()) << "the full piggy bank stands in the way once";

  LevelDataController::instance->lastestPassedLevel = LevelDataController::instance->GetLevelData(1, 12);
  EXPECT_TRUE(AnotherPopupGoesFirst());
  EXPECT_FALSE(AnotherPopupGoesFirst()) << "and so does the starter pack";

  prefs::kIsIceTut.Set(1);
  EXPECT_TRUE(AnotherPopupGoesFirst());
  EXPECT_TRUE(AnotherPopupGoesFirst()) << "the lesson waits for as long as it is due";
}

TEST_F(AnotherPopupGoesFirstTest, TheStarterPackStandsBackForABuyer) {
  // The same level brings the starter pack forward in the test above, so only the purchase can
  // make the difference here.
  LevelDataController::instance->lastestPassedLevel = LevelDataController::instance->GetLevelData(1, 12);
  Data().GetGameData().userIapValue = 4.99f;
  EXPECT_FALSE(AnotherPopupGoesFirst());
}

}  // namespace
}  // namespace pan
