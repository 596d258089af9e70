/*
 * Feeds wins to the event scoring and checks which events gain points from them. An event gains
 * when it is active, within its dates and already introduced. Christmas night takes first wins
 * alone, and the hearts wait until it is off.
 */
#include "play/level/event_scores.h"

#include "events/passes/pass_data_controllers.h"
#include "events/super_chef/data_super_chef_list_name.h"
#include "events/super_chef/super_chef_data_controllers.h"
#include "play/play_prefs.h"
#include "support/player_test.h"

namespace pan {
namespace {

using EventScores = PlayerTest;

void Schedule(LiveEvent& event, std::string dayEnd = "2027/1/1") {
  event.settings.active = true;
  event.settings.dayStart = "2026/1/1";
  event.settings.dayEnd = std::move(dayEnd);
}

TEST_F(EventScores, AWinCountsOnlyInEventsThatAreOnAndWereIntroduced) {
  Pass& eventPass = *EventPassDataController::instance;
  Pass& christmas = *ChristmasNightDataController::instance;
  Pass& easter = *EasterDayPassDataController::instance;
  Pass& hearts = *CollectHeartDataController::instance;
  for (Pass* pass : {&eventPass, &christmas, &easter, &hearts}) {
    Schedule(*pass);
    // Easter is scheduled like the others but not introduced, so its points must stay at 0.
    pass->hasShow.Set(pass != &easter);
  }
  Schedule(*SuperChefDataController::instance);
  prefs::kHasShowSuperChef.Set(1);
  const int pointsBefore = prefs::kPointUser.Get();

  event_scores::RecordWin({.isFirstWin = true, .hearts = 4, .dishes = 9});
  event_scores::RecordWin({.dishes = 2});
  EXPECT_EQ(hearts.points.Get(), 0) << "the hearts stand back while Christmas night is on";
  // The new end date lies in the past, so the third win no longer adds to this pass.
  Schedule(eventPass, "2026/2/1");
  christmas.settings.active = false;
  event_scores::RecordWin({.hearts = 4});

  EXPECT_EQ(eventPass.points.Get(), 6) << "every win within its dates";
  EXPECT_EQ(christmas.points.Get(), 3) << "first wins only";
  EXPECT_EQ(easter.points.Get(), 0);
  EXPECT_EQ(hearts.points.Get(), 4);
  EXPECT_EQ(prefs::kTotalHeartCache.Get(), 4);
  // The 9 and 2 dishes of the first two wins make 11.
  EXPECT_EQ(prefs::kPointUser.Get(), pointsBefore + 11);
  EXPECT_EQ(prefs::kSuperChefPointEarned.Get(), 2);
}

}  // namespace
}  // namespace pan
