#pragma once

#include "lab/driver.h"

namespace pan::lab {

/// How quick a bot's eyes and fingers are.
struct BotStyle {
  /// 0 is a player who watches and never taps.
  double tapsPerSecond = 3;
  /// What it sees is this many seconds old by the time it taps.
  double reaction = 0.3;
};

/// A stage as it stood when its limit ran out or its rule was broken.
struct StageResult {
  bool won = false;
  bool ruleKept = false;
  int gain = 0;
  int goal = 0;
  int taps = 0;
  int lostCustomers = 0;
  int customers = 0;
  double seconds = 0;
};

/// Plays the level in progress until it ends or offers to continue, or for `seconds` at most, by looking and
/// tapping alone. It uses no items.
StageResult Autoplay(Driver& driver, BotStyle style = {}, double seconds = 600);

/// Says no to the offer to continue, if one is open, and waits for the level's end.
void DeclineOffer(Driver& driver);

}  // namespace pan::lab
