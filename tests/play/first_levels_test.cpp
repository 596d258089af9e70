#include <gtest/gtest.h>

#include "core/player/data_controller.h"
#include "support/game.h"

namespace pan {
namespace {

using FirstLevelsTest = GameTest;

// A newcomer's first levels start slow and kind, and come round to the restaurant's pace one level at a time: each
// first stage brings its customers no further apart and no more patient than the one before.
TEST_F(FirstLevelsTest, ANewcomersFirstStagesBuildUp) {
  // The first customers come one by one, with time to cook, and wait long enough to be served by a beginner.
  constexpr int kFirstInterval = 8;
  constexpr int kFirstPatience = 60;
  constexpr int kEasedLevels = 6;
  driver.Start();
  const DataController& data = *DataController::instance;
  const auto first = data.GetLevel(1, 1);
  EXPECT_GE(first->customerIntervals.at(0), kFirstInterval);
  EXPECT_GE(first->customerWaitTime.at(0), kFirstPatience);
  for (int level = 2; level <= kEasedLevels + 1; ++level) {
    const auto before = data.GetLevel(1, level - 1);
    const auto now = data.GetLevel(1, level);
    EXPECT_LE(now->customerIntervals.at(0), before->customerIntervals.at(0)) << "level " << level;
    EXPECT_LE(now->customerWaitTime.at(0), before->customerWaitTime.at(0)) << "level " << level;
  }
  const auto planned = data.GetLevel(1, kEasedLevels + 1);
  EXPECT_LT(planned->customerWaitTime.at(0), first->customerWaitTime.at(0) * 2 / 3) << "the easing never ends";
}

}  // namespace
}  // namespace pan
