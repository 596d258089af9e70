/*
 * Counts session time and total play time, both with the announced pauses that TakePauseTime hands
 * over. The session watch ends when it is read, while the play-time watch is saved and goes on in
 * the next run.
 */
#include "sdk/analytics/duration_trackers.h"

#include "engine/data/preferences.h"

namespace pan::sdk {
namespace {

const IntPref kIsFirstSessionTime{"is_first_session_time"};

const std::string kSessionKey = "session_time";
const std::string kTotalKey = "time_play_no_pause";

}  // namespace

void QBXSessionTime::Restart() { GetInstance().Start(kSessionKey); }

int QBXSessionTime::GetDuration() { return GetInstance().End(kSessionKey) + GetInstance().TakePauseTime(); }

bool QBXSessionTime::IsFirstSessionTime() {
  // Only the preference's presence counts, so the 0 stored below already marks the first session
  // as used up.
  if (kIsFirstSessionTime.Has()) return false;
  kIsFirstSessionTime.Set(0);
  return true;
}

int QBXTotalTimePlay::GetTotalTimePlay() { return GetInstance().GetDuration(kTotalKey); }

int QBXTotalTimePlay::GetDuration(const std::string& key) {
  // Folds the pause into the watch itself. SaveAllData reads through this override, so the pause
  // reaches the saved total too.
  if (key == kTotalKey) AddSeconds(key, TakePauseTime());
  return Tracker::GetDuration(key);
}

void QBXTotalTimePlay::OnLoadGame() {
  Tracker::OnLoadGame();
  // Start would set a loaded total back to 0, so it runs only when nothing was loaded.
  if (!Exist(kTotalKey)) Start(kTotalKey);
}

std::array<QBXDuration*, 7> AllTrackers() {
  return {&QBXLevelDuration::GetInstance(),     &QBXLevelMiniGameDuration::GetInstance(),
          &QBXTaskQuestDuration::GetInstance(), &QBXSessionTime::GetInstance(),
          &DurationWatcher::GetInstance(),      &SingleDurationWatcher::GetInstance(),
          &QBXTotalTimePlay::GetInstance()};
}

}  // namespace pan::sdk
