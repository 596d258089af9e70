/*
 * Keeps the running count of opened chests and the gate flags in preferences in step with the
 * save. Initialise derives them once, Forget clears the count so that it is derived again, and
 * CatchUpWith moves the count on to a later zone.
 */
#include "menu/map/chest_progress.h"

#include "core/player/data_controller.h"

namespace pan {
namespace {

/// For the restaurant with that number, counted from 1.
IntPref Gate(int number) { return IntPref(fmt::format("OpenChestLv{}", number)); }

void OpenGatesOfFirst(int restaurants) {
  for (int number = 1; number <= restaurants; ++number) Gate(number).Set(1);
}

}  // namespace

void ChestProgress::Initialise() {
  if (prefs::kKeyBoxChefOpen.Has()) return;
  DataController& data = *DataController::instance;
  const int restaurant = data.GetHighestRestaurant();
  const int level = data.GetHighestLevel(restaurant);

  int opened = 0;
  for (int chapter = 1; chapter < restaurant; ++chapter) opened += std::ssize(data.GetLevelProgressUnlock(chapter));
  if (data.GetLevelState(restaurant, level) > 0) {
    // Counts the chests whose last level lies before the current one: at level 7, with ends at 5
    // and 10, that adds one.
    opened += std::ranges::count_if(data.GetLevelProgressUnlock(restaurant), [=](int end) { return end < level; });
    OpenGatesOfFirst(restaurant);
  } else if (Gate(restaurant).Get() == 0) {
    // The player has yet to set foot in it, so the chest that leads there is still due.
    OpenGatesOfFirst(restaurant - 1);
    // If restaurant 1 has two chests and restaurant 2 is still shut, the count drops from 2 to 1,
    // so chest number 1 is due.
    --opened;
  }
  // A new save in restaurant 1 arrives here with -1, which becomes 0.
  prefs::kKeyBoxChefOpen.Set(std::max(opened, 0));
  prefs::kUnlockChapterWithBoxOnZone.Set(restaurant);
}

void ChestProgress::Forget() {
  prefs::kKeyBoxChefOpen.Delete();
  prefs::kOpenChestPerLevels.Delete();
  prefs::kLevelGetKey.Delete();
  // The other save may not have the keys for this zone.
  prefs::kZoneIndex.Delete();
}

void ChestProgress::CatchUpWith(const Zone& zone) {
  if (DueIn(zone) >= 0 || DataController::instance->GetTotalKeyGranted() < zone.keysRequired) return;
  prefs::kKeyBoxChefOpen.Set(zone.chestBase);
  prefs::kUnlockChapterWithBoxOnZone.Set(std::max(prefs::kUnlockChapterWithBoxOnZone.Get(), zone.offset));
  // The last place is 9, so this opens the gates of restaurants 2 to 5.
  OpenGatesUpTo(boxKeyIndexChangeRes.back());
}

bool ChestProgress::IsGateOpen(int position) {
  constexpr int kLastGated = 3;
  return position == 0 || position > kLastGated || HasGateKey(position);
}

bool ChestProgress::HasGateKey(int position) {
  constexpr int kGateKeys = 4;
  return position >= 0 && position < kGateKeys && Gate(position + 1).Get() != 0;
}

void ChestProgress::OpenGatesUpTo(int chestPosition) {
  int restaurant = 2;
  for (const int position : boxKeyIndexChangeRes) {
    // A chestPosition of 2 covers places 1 and 2, which opens gates 2 and 3 and leaves 4 and 5 as
    // they were.
    if (position <= chestPosition) Gate(restaurant).Set(1);
    ++restaurant;
  }
}

}  // namespace pan
