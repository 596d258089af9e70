/// The orange harvest and the pumpkin event: each win is a point towards three milestones, and three losses send the
/// player back to the last one claimed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/keeper.h"
#include "engine/data/preferences.h"
#include "events/live_event.h"

namespace pan {

struct HarvestMilestone {
  /// The points at which it is reached.
  int levelCount = 0;
  /// The rubies are drawn from `rubyMin` up to but not including `rubyMax`.
  int rubyMin = 0;
  int rubyMax = 0;
  /// Minutes of unlimited energy.
  int energyTime = 0;
  int itemId = 0;
  int itemQuantity = 0;

  FIELDS(levelCount, rubyMin, rubyMax, energyTime, itemId, itemQuantity)
};

/// One harvest's content and the player's state in it.
class Harvest : public LiveEvent {
 public:
  static constexpr int kMilestones = 3;
  static constexpr int kLives = 3;
  /// The values of `hasShow`.
  static constexpr int kNotIntroduced = 0;
  static constexpr int kRunning = 1;
  static constexpr int kFinished = 2;
  /// The values of `firstTutorial` and `firstLose` besides 0.
  static constexpr int kTutorialDue = 1;
  static constexpr int kTutorialDone = 2;

  /// The points that the bar spans, and its length in canvas units.
  static constexpr int kBarPoints = 16;
  static constexpr float kBarLength = 720;

  /// The way from the last milestone claimed to the next.
  struct Span {
    int fillNow = 0;
    int fillMax = 0;
  };

  /// How far the bar of the panel fills as a milestone is claimed, as shares of its length.
  struct Fill {
    float from = 0;
    float to = 0;
  };

  /// For analytics.
  const std::string eventName;
  const IntPref hasShow;
  /// The end of the player's own 48 hours, as a local time stamp.
  const FloatPref hash;
  const IntPref doneEvent;
  const IntPref points;
  /// The milestones claimed; one more once the closing panel was shown.
  const IntPref claimReward;
  const IntPref lives;
  const IntPref firstTutorial;
  const IntPref firstLose;

  /// Empty when the content is incomplete.
  std::vector<HarvestMilestone> milestones;

  /// Whatever the date.
  bool GetActiveEvent() const override { return IsSwitchedOn(); }
  /// Whether today lies within the event's dates.
  bool CanDisplayPack() const { return HasRewards() && Window().IsOpenNow(); }
  bool IsRunning() const { return hasShow.Get() == kRunning; }
  /// Null when there is no such milestone.
  const HarvestMilestone* GetMilestone(int index) const;
  int MilestoneCount() const { return milestones.empty() ? kMilestones : static_cast<int>(milestones.size()); }

  /// How a level ended. They count only while the event is running for the player.
  void RecordWin();
  void RecordLoss();
  void RecordQuit();

  /// With no life left, the points fall back to the last milestone claimed and the lives are refilled.
  void CheckCountLevelLose();
  /// Nothing once every milestone is claimed.
  std::optional<Span> ProgressSpan() const;
  /// The milestone that the points have reached and that is the next to claim; nothing when none waits.
  std::optional<int> WaitingMilestone() const;
  /// The share of the bar that `points` fill; the bar ends at its last point.
  static float BarShare(int points);
  /// The last point's step of the bar. With `endsAtBar`, points past the last milestone fill its last step instead.
  Fill ClaimFill(bool endsAtBar) const;
  /// Whether the content holds the milestones that the panels read, and a level that can be read. Without either
  /// the event is off, whatever the player's state in it.
  bool HasContent() const { return HasRewards() && (!settings.level || LevelId::TryParse(*settings.level)); }

 protected:
  struct Kind {
    std::string eventName;
    /// The start of most of its preference keys, and the end of the others.
    std::string keyPrefix;
    std::string keySuffix;
    LevelId defaultLevel;
  };
  explicit Harvest(const Kind& kind);
  ~Harvest() = default;

  void Load(const ContentSource& source, std::string_view listName);

 private:
  bool HasRewards() const override { return !milestones.empty(); }
  int PointsOfLastClaimed() const;
};

class OrangeHarvestDataController final : public Keeper<OrangeHarvestDataController>, public Harvest {
 public:
  OrangeHarvestDataController()
      : Harvest({.eventName = "orange_harvest",
                 .keyPrefix = "oh_",
                 .keySuffix = "OrangeHarvest",
                 .defaultLevel = {1, 14}}) {}
  void LoadDefaultItemOrangeData();
  const HarvestMilestone* GetItemOrangeHarvestData(int index) const { return GetMilestone(index); }
  int GetItemOrangeHarvestLength() const { return MilestoneCount(); }
};

class PumkinDataController final : public Keeper<PumkinDataController>, public Harvest {
 public:
  PumkinDataController()
      : Harvest({.eventName = "pumkin_event", .keyPrefix = "bk_", .keySuffix = "Pumkin", .defaultLevel = {2, 4}}) {}
  void LoadDefaultItemPumkinData();
  const HarvestMilestone* GetItemPumkinData(int index) const { return GetMilestone(index); }
  int GetItemPumkinLength() const { return MilestoneCount(); }
};

}  // namespace pan
