#pragma once

#include <string_view>

#include "core/keeper.h"
#include "core/player/progress_view.h"

namespace pan {

/// The event restaurants, and the player's progress in them: a save of its own that is written at every change and
/// begins anew each week. Cooking times, counts and dish values know no tier here.
class EventDataController : public Keeper<EventDataController>, public ProgressView {
 public:
  static constexpr std::string_view dataPath = "event_data.dat";

  /// Runs by itself at the start.
  void LoadData();
  void SaveData();
  void ResetData();

  LevelPtr GetLevel(int chapter, int levelId) const override;
  int GetRestaurantKeyGranted(int chapterId) override;
  int GetTotalKeyGranted() override;

  /// Whether `progress` is the milestone whose box was taken last.
  bool HasRestaurantRewarded(int chapterId, int progress) const;
  void SetRestaurantRewarded(int chapterId, int progress);

 protected:
  void OnTakeCharge() override;
  void OnApplicationQuit() override { SaveData(); }
  PlayerTier Tier() const override { return PlayerTier::Normal; }
  void OnProgressSet() override { SaveData(); }

 private:
  bool loaded = false;
};

}  // namespace pan
