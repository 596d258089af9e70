/// The clocks that the offers show, and the one that runs to midnight.
#pragma once

#include <string>

namespace pan {

/// "1h 5m " with whole hours left, else "5m 3s". Never below 0.
std::string ShortClock(double seconds);
/// " 01:05:03" with whole hours left, else " 05:03", each with its leading blank. Never below 0.
std::string BlankClock(double seconds);
/// "1h 5m 3s" with whole hours left, else "5m 3s". Never below 0.
std::string LongClock(double seconds);
/// From the local now to the next local midnight.
double SecondsToLocalMidnight();

/// Lets one tap through per half second of game time.
class TapDebounce {
 public:
  bool Accept();

 private:
  double lastTap = -1;
};

}  // namespace pan
