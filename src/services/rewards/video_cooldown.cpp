#include "services/rewards/video_cooldown.h"

#include "core/player/data_controller.h"

namespace pan {

void StartVideoCooldown(int seconds) {
  DataController& data = *DataController::instance;
  data.gameData.videoRewardTimeStamp = TimeStamp::UtcNow();
  data.SetVideoRewardDuration(seconds);
  data.SaveData();
}

int RefreshVideoCooldown() {
  DataController& data = *DataController::instance;
  double& stamp = data.gameData.videoRewardTimeStamp;
  const int elapsed = TimeStamp::SecondsSince(stamp);
  data.SetVideoRewardDuration(std::max(data.VideoRewardDuration(), 0) - elapsed);
  // The fraction of a second stays owed. A stamp in the future, from a clock set back, would stall the countdown.
  stamp = std::min(stamp + elapsed, TimeStamp::UtcNow());
  return data.VideoRewardDuration();
}

}  // namespace pan
