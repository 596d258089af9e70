/*
 * Checks how CountdownText writes a number of seconds in each style, with large and negative
 * values.
 */
#include <gtest/gtest.h>

#include "progression/widgets/countdown_text.h"

namespace pan {
namespace {

TEST(CountdownTextTest, EachStyleCountsPastItsUsualLimitAndNeverBelowZero) {
  struct Case {
    int seconds;
    CountdownStyle style;
    const char* text;
  };
  using enum CountdownStyle;
  // Hours and minutes do not wrap: 97449 is 27 * 3600 + 4 * 60 + 9, and 4509 is 75 * 60 + 9.
  for (const Case& each : {Case{97449, Clock, "27:04:09"}, Case{-5, Clock, "00:00:00"}, Case{4509, Minutes, "75:09"},
                           Case{-1, Minutes, "00:00"}, Case{39849, Words, "11h 4m 9s"}, Case{-43200, Words, "0h 0m 0s"},
                           Case{13500, HoursMinutes, "03h45'"}}) {
    EXPECT_EQ(CountdownText(each.seconds, each.style), each.text) << each.seconds;
  }
}

}  // namespace
}  // namespace pan
