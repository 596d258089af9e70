/// What the end of a level means for the live events that are running.
#pragma once

namespace pan::event_scores {

constexpr int kPassPointsPerWin = 3;

struct Win {
  /// The level had no star before.
  bool isFirstWin = false;
  /// Only those of a stage whose goal is hearts.
  int hearts = 0;
  int dishes = 0;
};

/// Whether a win just now earns points in the event pass.
bool IsEventPassOpen();

void RecordWin(const Win& win);
void RecordLoss();

}  // namespace pan::event_scores
