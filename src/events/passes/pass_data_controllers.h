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
/// 1 once the event pass's premium track is bought.
inline const IntPref kEventPassBought{"ep_BuyPack"};
}  // namespace prefs

/// A pass: its settings, its tiers and the player's points in it.
class Pass : public LiveEvent {
 public:
  const IntPref points;
  /// 1 once the main menu has introduced the pass.
  const IntPref hasShow;

  virtual const std::vector<PassTier>& Tiers() const = 0;

 protected:
  struct Keys {
    std::string points;
    std::string hasShow;
  };
  explicit Pass(const Keys& keys) : points(keys.points), hasShow(keys.hasShow) {}
  ~Pass() = default;

 private:
  bool HasRewards() const override { return !Tiers().empty(); }
};

class EventPassDataController final : public Keeper<EventPassDataController>, public Pass {
 public:
  EventPassDataController() : Pass({.points = "ep_CountLevelPlay", .hasShow = "HasShowEventPass"}) {}
  void LoadDefaultEventPassData();
  /// Whatever the date.
  bool GetActiveEvent() const override { return IsSwitchedOn(); }
  const std::vector<PassTier>& Tiers() const override { return ItemEventPassDataController::instance->tiers; }
};

class ChristmasNightDataController final : public Keeper<ChristmasNightDataController>, public Pass {
 public:
  ChristmasNightDataController() : Pass({.points = "cn_CountLevelPlay", .hasShow = "HasShowChristmasNight"}) {}
  void LoadDefaultChristmasNightData();
  const std::vector<PassTier>& Tiers() const override { return ItemChristmasNightDataController::instance->tiers; }
};

class EasterDayPassDataController final : public Keeper<EasterDayPassDataController>, public Pass {
 public:
  EasterDayPassDataController() : Pass({.points = "etd_CountLevelPlay", .hasShow = "HasShowEasterDayPass"}) {}
  void LoadDefaultEasterDayPassData();
  const std::vector<PassTier>& Tiers() const override { return ItemEasterDayPassDataController::instance->tiers; }
};

class CollectHeartDataController final : public Keeper<CollectHeartDataController>, public Pass {
 public:
  CollectHeartDataController() : Pass({.points = "ch_CountLevelPlay", .hasShow = "HasShowCollectHeart"}) {}
  void LoadDefaultCollectHeartData();
  const std::vector<PassTier>& Tiers() const override { return ItemCollectHeartDataController::instance->tiers; }
};

}  // namespace pan
