/*
 * Plays whole levels to check the game and the bot against each other: a kitchen earns nothing
 * untouched, and the bot keeps to its tapping limit and plays the same trial the same way twice.
 */
#include "core/player/progress_view.h"
#include "engine/input/input.h"
#include "lab/bot/trial.h"
#include "play/level/game_controller.h"
#include "support/game.h"

namespace pan::lab {
namespace {

class BotTest : public GameTest {
 protected:
  // Loads the player first, then takes the level count as the number of the last level and sets
  // all upgrades to the maximum.
  static Trial LastLevelOf(int chapter) {
    LoadPlayer();
    const ProgressView& progress = ProgressView::OfChapter(chapter);
    return {.level = progress.GetLevel(chapter, progress.GetTotalLevelsPerRestaurant(chapter)),
            .upgrades = AllUpgradedTo(chapter, kMaxUpgradeLevel)};
  }
};

TEST_F(BotTest, NoKitchenEarnsAnythingForAPlayerWhoDoesNothing) {
  for (const int chapter : AllChapters()) {
    EnterTrial(driver, LastLevelOf(chapter));
    const GameController& game = *GameController::instance;
    // Ends when the game waits or is over, with 600 as the limit so that a stuck level cannot hang
    // the test.
    driver.Until([&] { return game.waiting || game.isEndGame; }, 600);
    EXPECT_EQ(game.totalGold + game.totalHeart + game.ServedCount(), 0) << chapter;
  }
}

TEST_F(BotTest, TapsAtMostThreeTimesInAnySecondAndRepeatsItself) {
  std::vector<int64_t> frames;
  driver.stepped = [&](double) {
    if (Input::PointerWentDown()) frames.push_back(Time::Frame());
  };
  const StageResult first = PlayTrial(driver, LastLevelOf(16));
  // Too few taps would leave the spacing check with little to prove.
  ASSERT_GT(frames.size(), 100);
  // Any four taps in a row must span at least 60 frames, counted as a second: 0, 20, 40, 60
  // passes, 0, 20, 40, 59 does not.
  for (size_t i = 3; i < frames.size(); ++i) ASSERT_GE(frames[i] - frames[i - 3], 60) << i;

  driver.Restart();
  const StageResult again = PlayTrial(driver, LastLevelOf(16));
  EXPECT_TRUE(first.won);
  EXPECT_EQ(std::pair(first.gain, first.taps), std::pair(again.gain, again.taps));
}

}  // namespace
}  // namespace pan::lab
