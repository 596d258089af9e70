/// The settings of the four reward passes.
#pragma once

#include <string>

#include "core/keeper.h"
#include "engine/data/preferences.h"
#include "events/live_event.h"
#include "events/passes/pass_tiers.h"

namespace pan {

namespace prefs {
/// 1 while Christmas night, or the Easter pass or the hearts, may have raised the energy cap.
inline const IntPref kEnergyRevertCN{"EnergyRevertCN"};
inline const IntPref kEnergyRevertETD{"EnergyRevertETD"};
inline const IntPref kCollectHeartDone{"ch_done_event"};
}  // namespace prefs

/// A pass: its settings, its tiers and the player's points in it.
class Pass : public LiveEvent {
 public:
  const IntPref points;
  /// 1 once the main menu has introduced the pass.
  const IntPref hasShow;
  /// The end of the player's own period (local seconds since 2000), from the intro.
  const FloatPref hash;
  /// 1 once that period is over.
  const IntPref doneEvent;

  virtual const std::vector<PassTier>& Tiers() const = 0;
  /// Introduced, not over, and its end still ahead.
  bool IsPeriodRunning() const;

 protected:
  struct Keys {
    std::string points;
    std::string hasShow;
    std::string hash;
    std::string doneEvent;
  };
  explicit Pass(const Keys& keys)
      : points(keys.points), hasShow(keys.hasShow), hash(keys.hash), doneEvent(keys.doneEvent) {}
  ~Pass() = default;

 private:
  bool HasRewards() const override { return !Tiers().empty(); }
};

class EventPassDataController final : public Keeper<EventPassDataController>, public Pass {
 public:
  EventPassDataController()
      : Pass({.points = "ep_CountLevelPlay",
              .hasShow = "HasShowEventPass",
              .hash = "ep_hash",
              .doneEvent = "ep_done_event"}) {}
  void LoadDefaultEventPassData();
  /// Whatever the date.
  bool GetActiveEvent() const override { return IsSwitchedOn(); }
  const std::vector<PassTier>& Tiers() const override { return ItemEventPassDataController::instance->tiers; }
};

class ChristmasNightDataController final : public Keeper<ChristmasNightDataController>, public Pass {
 public:
  ChristmasNightDataController()
      : Pass({.points = "cn_CountLevelPlay",
              .hasShow = "HasShowChristmasNight",
              .hash = "cn_hash",
              .doneEvent = "cn_done_event"}) {}
  void LoadDefaultChristmasNightData();
  const std::vector<PassTier>& Tiers() const override { return ItemChristmasNightDataController::instance->tiers; }
};

class EasterDayPassDataController final : public Keeper<EasterDayPassDataController>, public Pass {
 public:
  EasterDayPassDataController()
      : Pass({.points = "etd_CountLevelPlay",
              .hasShow = "HasShowEasterDayPass",
              .hash = "etd_hash",
              .doneEvent = "etd_done_event"}) {}
  void LoadDefaultEasterDayPassData();
  const std::vector<PassTier>& Tiers() const override { return ItemEasterDayPassDataController::instance->tiers; }
};

class CollectHeartDataController final : public Keeper<CollectHeartDataController>, public Pass {
 public:
  CollectHeartDataController()
      : Pass({.points = "ch_CountLevelPlay",
              .hasShow = "HasShowCollectHeart",
              .hash = "ch_hash",
              .doneEvent = "ch_done_event"}) {}
  void LoadDefaultCollectHeartData();
  /// Its tiers' statuses share their keys with Christmas night's premium track, so the hearts stay off while
  /// Christmas night is on or a player's period of it runs.
  bool GetActiveEvent() const override;
  const std::vector<PassTier>& Tiers() const override { return ItemCollectHeartDataController::instance->tiers; }
};

}  // namespace pan
