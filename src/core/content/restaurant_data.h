/// A restaurant's content. Values without a level parameter are those at the level in the player's main save.
#pragma once

#include <string>
#include <vector>

#include "core/content/clamped_at.h"
#include "engine/base/fields.h"

namespace pan {

/// Stations and ingredients go from level 1 to this.
constexpr int kMaxUpgradeLevel = 3;

/// What stations and ingredients have in common. Entry L of each table is for the upgrade from level L, so entry 0 is
/// unused.
struct UpgradableData {
  int id = 0;
  /// The level of the restaurant from which it is available.
  int unlock = 0;
  std::vector<int> upgradeTimes;
  std::vector<int> upgradePrices;
  std::vector<int> rewardExps;

  bool IsUnlocked(int highestLevel) const { return highestLevel >= unlock; }
  int UpgradeTimeAt(int level) const { return ClampedAt(upgradeTimes, level); }
  int RewardExpAt(int level) const { return level < kMaxUpgradeLevel ? ClampedAt(rewardExps, level) : 0; }

  FIELDS(id, unlock, upgradeTimes, upgradePrices, rewardExps)
};

/// One kind of cooking station, or a set of plates.
struct MachineData : UpgradableData {
  using BaseRecord = UpgradableData;
  /// The price at the top level, which no balance reaches.
  static constexpr int kUnaffordable = 10'000'000;

  MachineData() { unlock = 1; }

  std::string machineName;
  std::vector<int> machineCounts{1, 2, 3};
  std::vector<float> workTimes;

  int MachineCountAt(int level) const { return ClampedAt(machineCounts, level - 1); }
  float WorkTimeAt(int level) const { return ClampedAt(workTimes, level - 1); }
  int UpgradePriceAt(int level) const {
    return level < kMaxUpgradeLevel ? ClampedAt(upgradePrices, level) : kUnaffordable;
  }

  int Level() const;
  int MachineCount() const { return MachineCountAt(Level()); }
  int NextLevelMachineCount() const { return MachineCountAt(Level() + 1); }
  float WorkTime() const { return WorkTimeAt(Level()); }
  float NextLevelWorkTime() const { return WorkTimeAt(Level() + 1); }
  int UpgradePrice() const { return UpgradePriceAt(Level()); }
  int UpgradeTime() const { return UpgradeTimeAt(Level()); }
  int RewardExp() const { return RewardExpAt(Level()); }

  FIELDS(machineName, machineCounts, workTimes)
};

/// One ingredient, and the gold that it adds to a dish.
struct IngredientData : UpgradableData {
  using BaseRecord = UpgradableData;
  /// The price at the top level, which no balance reaches.
  static constexpr int kUnaffordable = 1'000'000;

  std::string ingredientName;
  std::vector<int> golds;

  int GoldAt(int level) const { return ClampedAt(golds, level - 1); }
  int UpgradePriceAt(int level) const {
    return level < kMaxUpgradeLevel ? ClampedAt(upgradePrices, level) : kUnaffordable;
  }

  int Level() const;
  int Gold() const { return GoldAt(Level()); }
  int GetUpgradedGoldValue() const { return GoldAt(Level() + 1); }
  int UpgradePrice() const { return UpgradePriceAt(Level()); }
  int UpgradeTime() const { return UpgradeTimeAt(Level()); }
  int RewardExp() const { return RewardExpAt(Level()); }

  FIELDS(ingredientName, golds)
};

/// One step of a restaurant's recommended upgrade order.
struct UpgradeStep {
  int id = 0;
  int level = 0;
};

struct RestaurantData {
  int id = 0;
  std::string restaurantName = "Breakfast Cafe";
  /// The seconds of a running upgrade that one ruby skips. Never below 1 once loaded.
  int conversTimeValue = 120;
  /// With this many seconds left, finishing an upgrade is free.
  int nowRubyTime = 60;
  /// With this many seconds left, an ad finishes an upgrade; with more it doubles its speed.
  int nowAdsTime = 0;
  std::string sceneName = "Restaurant1";
  int keyRequired = 15;
  /// "id_level-id_level-...".
  std::string shopUpgradeProgress;
  /// The last level of each key box's segment.
  std::vector<int> levelProgressLock;
  /// The stage totals at which the progress rewards open.
  std::vector<int> levelRewardProgress;
  std::vector<IngredientData> ingredients;
  std::vector<MachineData> machines;

  int LevelCount() const { return levelProgressLock.empty() ? 0 : levelProgressLock.back(); }
  /// `shopUpgradeProgress`, without the entries that cannot be read.
  std::vector<UpgradeStep> RecommendedUpgrades() const;

  /// Null when the restaurant has no such record.
  const MachineData* GetMachine(int machineId) const;
  const IngredientData* GetIngredient(int ingredientId) const;
  bool IsMachineId(int machineId) const { return GetMachine(machineId) != nullptr; }

  /// For ids that must be here. A missing one is logged as an error and answered with a blank record.
  const MachineData& MachineOf(int machineId) const;
  const IngredientData& IngredientOf(int ingredientId) const;

  const std::string& GetMachineName(int machineId) const { return MachineOf(machineId).machineName; }
  float GetWorkTime(int machineId) const { return MachineOf(machineId).WorkTime(); }
  float GetNextLevelWorkTime(int machineId) const { return MachineOf(machineId).NextLevelWorkTime(); }
  int GetMachineCount(int machineId) const { return MachineOf(machineId).MachineCount(); }
  int GetNextLevelMachineCount(int machineId) const { return MachineOf(machineId).NextLevelMachineCount(); }
  int GetMachineUpgradeCost(int machineId) const { return MachineOf(machineId).UpgradePrice(); }
  int GetMachineUpgradeTime(int machineId) const { return MachineOf(machineId).UpgradeTime(); }
  int GetMachineUpgradeExp(int machineId) const { return MachineOf(machineId).RewardExp(); }

  const std::string& GetIngredientName(int ingredientId) const { return IngredientOf(ingredientId).ingredientName; }
  int GetCurrentIngredientValue(int ingredientId) const { return IngredientOf(ingredientId).Gold(); }
  int GetUpgradeIngredientValue(int ingredientId) const { return IngredientOf(ingredientId).GetUpgradedGoldValue(); }
  int GetIngredientUpgradeCost(int ingredientId) const { return IngredientOf(ingredientId).UpgradePrice(); }
  int GetIngredientUpgradeTime(int ingredientId) const { return IngredientOf(ingredientId).UpgradeTime(); }
  int GetIngredientUpgradeExp(int ingredientId) const { return IngredientOf(ingredientId).RewardExp(); }

  FIELDS(id, restaurantName, conversTimeValue, nowRubyTime, nowAdsTime, sceneName, keyRequired, shopUpgradeProgress,
         levelProgressLock, levelRewardProgress, ingredients, machines)
};

}  // namespace pan
