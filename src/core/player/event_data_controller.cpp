/*
 * Keeps the progress of the event restaurants in a save file of its own and begins it anew when a
 * week has passed. On taking charge it loads the save first and then checks two weekly stamps,
 * either of which can cause a reset. Reward milestones live in preferences and not in the save, so
 * a reset clears both places. The `loaded` flag holds back writing until data has been read or
 * reset, so that an early save cannot replace the player's file with blank progress.
 */
#include "core/player/event_data_controller.h"

#include "core/content/item_data.h"
#include "core/player/level_data_controller.h"
#include "core/prefs.h"
#include "core/remote/firebase_service_controller.h"
#include "core/save/save_file.h"
#include "core/time/time_stamp.h"

namespace pan {
namespace {

constexpr int kNoRewardTaken = -1;

IntPref RewardProgress(int chapter) {
  return IntPref(fmt::format("event_res_reward_progress_{}", chapter), kNoRewardTaken);
}

/// Moves the stamp to the start of the current week, and returns whether the player was outside the stamped one.
bool AdvanceWeek(const FloatPref& weekStart) {
  const double now = TimeStamp::UtcNow();
  if (!weekStart.Has()) weekStart.Set(TimeStamp::ToStored(now));
  const double age = TimeStamp::Since(weekStart.Get(), now);
  // An age of exactly one week still counts as inside the week.
  if (age >= 0 && age <= kSecondsPerWeek) return false;
  // Whole weeks are added, so the weekly rhythm is kept: at an age of 2.5 weeks the stamp moves on
  // by 2, not up to the present.
  weekStart.Set(TimeStamp::ToStored(weekStart.Get() + std::trunc(age / kSecondsPerWeek) * kSecondsPerWeek));
  return true;
}

}  // namespace

void EventDataController::OnTakeCharge() {
  LoadData();
  for (const FloatPref& weekStart : {prefs::EVENT_TIME_STAMP, prefs::EVENT_TIME_STAMP_2}) {
    // The loop does not stop at a reset, so the second stamp is advanced as well.
    if (AdvanceWeek(weekStart)) ResetData();
  }
}

void EventDataController::LoadData() {
  LoadRestaurants({.source = &FirebaseServiceController::GetEventRestaurantData,
                   .firstChapter = kFirstEventChapter,
                   .shortestText = 11});
  std::optional<GameData> stored = ReadSaveFile(dataPath, ItemsData{});
  // With no save to use, the reset supplies fresh data and sets `loaded` itself.
  if (!stored) return ResetData();
  gameData = std::move(*stored);
  loaded = true;
}

void EventDataController::SaveData() {
  if (loaded) WriteSaveFile(dataPath, gameData);
}

void EventDataController::ResetData() {
  for (const int chapter : {kFirstEventChapter, kFirstEventChapter + 1}) RewardProgress(chapter).Set(kNoRewardTaken);
  gameData = GameData(ItemsData{});
  // Must come before `SaveData`, which otherwise writes nothing.
  loaded = true;
  SaveData();
}

LevelPtr EventDataController::GetLevel(int chapter, int levelId) const {
  return LevelDataController::GetEventLevelData(chapter, levelId);
}

int EventDataController::GetRestaurantKeyGranted(int chapterId) {
  int keys = 0;
  for (int level = GetTotalLevelsPerRestaurant(chapterId); level >= 1; --level) keys += HasEarnedKey(chapterId, level);
  return keys;
}

// A restaurant without keys does not end this count, unlike in `DataController`: 3, 0 and 4 give
// 7.
int EventDataController::GetTotalKeyGranted() {
  int keys = 0;
  for (const RestaurantData& restaurant : restaurantDatas) keys += GetRestaurantKeyGranted(restaurant.id);
  return keys;
}

bool EventDataController::HasRestaurantRewarded(int chapterId, int progress) const {
  // Only the latest milestone is stored, so once 2 is recorded, asking about 1 gives false.
  return RewardProgress(chapterId).Get() == progress;
}

void EventDataController::SetRestaurantRewarded(int chapterId, int progress) {
  RewardProgress(chapterId).Set(progress);
}

}  // namespace pan
