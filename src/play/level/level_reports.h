/// What analytics and the backends are told about a level.
#pragma once

namespace pan {

struct Stage;

namespace level_reports {

/// When the scene opens, and a moment later.
void Opened(const Stage& stage);
void Started(const Stage& stage);
/// The first-play tutorial has begun: until a level has been reported, analytics hears of it as the first level.
void FirstTutorialBegun();

void ItemUsed(const Stage& stage, int itemId);
void Ended(const Stage& stage, bool won, int seconds);
void Quit(const Stage& stage, int seconds);
/// Reports the attempts that a stage took, and forgets them. Without a connection they are kept.
void FirstWin(const Stage& stage);

}  // namespace level_reports
}  // namespace pan
