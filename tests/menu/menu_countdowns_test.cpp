#include "engine/base/strings.h"
#include "support/home_test.h"

namespace pan {
namespace {

/// The seconds of a clock such as "13:59:56" or "29:57".
int ClockSeconds(const std::string& text) {
  int seconds = 0;
  for (const std::string& part : Split(text, ':')) seconds = seconds * 60 + std::stoi(part);
  return seconds;
}

using MenuCountdownsTest = HomeTest;

// A wait of one second ends up to a frame late, and a window paces a still menu's frames: a countdown that waited a
// second between redraws would skip a second every so often.
TEST_F(MenuCountdownsTest, EachShowsEverySecondOnceWhateverThePaceOfFrames) {
  Data().gameData.energy = 2;
  ShowMapAfter({1, 14});
  const char* const clocks[] = {"EnergyCounter/Figures/Line/Timer", "DailyOfferButton/Timer/Time",
                                "SpecialWeekendButton/Timer/Time"};
  std::map<std::string, std::vector<int>> shown;
  const double paces[] = {1.0 / 60, 1.0 / 20, 1.0 / 45, 1.0 / 8};
  for (int frame = 0; frame < 150 * 20; ++frame) {
    driver->StepBy(paces[frame % std::size(paces)]);
    for (const char* clock : clocks) {
      const std::string text = TextOf(clock);
      ASSERT_THAT(text, testing::MatchesRegex("[0-9:]+")) << clock;
      const int seconds = ClockSeconds(text);
      std::vector<int>& values = shown[clock];
      if (values.empty() || values.back() != seconds) values.push_back(seconds);
    }
  }
  for (const auto& [clock, values] : shown) {
    EXPECT_GE(values.size(), 149u) << clock;
    for (size_t tick = 1; tick < values.size(); ++tick) {
      ASSERT_EQ(values[tick - 1] - values[tick], 1) << clock << " after " << tick << " ticks";
    }
  }
}

}  // namespace
}  // namespace pan
