#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/player/player_tier.h"
#include "core/save/save_records.h"

namespace pan {

struct ItemsData;
class Value;

/// Everything that is saved about the player. Nothing here saves by itself. Time stamps are UTC `TimeStamp`s and
/// durations are seconds. A pointer or reference into one of the lists is good until that list next grows.
struct GameData {
  /// All zero, which is what a key missing from a stored record reads as.
  GameData() = default;
  /// A new player's record.
  explicit GameData(const ItemsData& itemsData);

  /// Throws when the value is no record. The result still needs `UpdateGameData`.
  static GameData Parse(const Value& value);
  std::string ToJson() const;
  /// Brings a record that was stored by an older version up to date.
  void UpdateGameData(const ItemsData& itemsData);

  /// The player's level, from `xp`.
  int Level() const;

  // Levels. Asking for the stages done records a level that was never seen.
  int GetLevelState(int chapter, int levelId);
  const LevelState* FindLevelState(int chapter, int levelId) const;
  void SetLevelState(int chapter, int levelId, int value, bool hasGranted);
  bool HasRestaurantRewarded(int chapterId) const;
  void SetRestaurantRewarded(int chapterId);
  LevelRewardProgressData& GetLevelRewardProgress(int chapter);
  /// Does nothing until `GetLevelRewardProgress` has made the restaurant's entry.
  void AddLevelRewardProgress(int chapter, int milestone);
  CertificateData& GetCertificateDataAtRes(int chapter);

  // Upgrade levels, 1 to 3. Asking for one records level 1 for an id that was never seen.
  int GetMachineState(int machineId);
  int GetIngredientState(int ingredientId);
  void SetMachineState(int machineId, int level);
  void SetIngredientState(int ingredientId, int level);
  MachineState* GetMachineStateData(int machineId);
  IngredientState* GetIngredientStateData(int ingredientId);
  double GetIngredientTimestamp(int ingredientId);

  // Running upgrades. Adding one that exists starts it afresh.
  void AddMachineUpgradeProcess(int machineId);
  void AddIngredientUpgradeProcess(int ingredientId);
  void RemoveMachineUpgradeProcess(int machineId);
  void RemoveIngredientUpgradeProcess(int ingredientId);
  UpgradeMachineProcess* GetUpgradeMachineProcessing(int machineId);
  UpgradeIngredientProcess* GetUpgradeIngredientProcessing(int ingredientId);

  // The stock. An item without a state has none, and no free claim.
  void AddItem(int itemId, int amount);
  void UseItem(int itemId, int amount);
  int GetItemQuantity(int itemId) const;
  bool HasClaimFree(int itemId) const;
  void ClaimFree(int itemId);
  void AddBorderId(int borderId);

  /// Adds a result to the history and moves `playerTier` by it.
  void SaveGameResult(bool isWin, bool isUseItem);
  void CalculatePlayerTier();
  /// The tier that the history suggests, whatever `playerTier` is.
  PlayerTier GetPlayerTier() const;
  void ClearResults();

  int xp = 0;
  int gold = 0;
  int ruby = 0;
  int energy = 0;
  /// 0 to 5: selects the offers that suit the player's spending.
  int rank = 0;
  double energyTimeStamp = 0;
  double unlimitedEnergyTimeStamp = 0;
  double IceCreamTimeStamp = 0;
  double videoRewardTimeStamp = 0;
  double specialWeekendTimeStamp = 0;
  double bonusSundayTimeStamp = 0;
  double pbTimeStamp = 0;
  double unlimitedAntiOvercookTimeStamp = 0;
  double unlimitedInstantCookTimeStamp = 0;
  double unlimitedAutoServedTimeStamp = 0;
  int unlimitedEnergyTime = 0;
  int IceCreamTimeDuration = 0;
  int videoRewardDuration = 0;
  int pbTimeDuration = 0;
  int unlimitedAntiOvercookTime = 0;
  int unlimitedInstantCookTime = 0;
  int unlimitedAutoServedTime = 0;
  /// The last five results, oldest first: -1 for none, else 5 for a win plus 1 if an item was used.
  std::vector<int> gameResultRecords;
  /// Entry n - 1 is 1 once the reward for completing restaurant n was claimed.
  std::vector<int> restaurantRewardRecords;
  std::vector<int> customerCollection;
  std::vector<int> avatarCollection;
  std::vector<LevelRewardProgressData> levelRewardProgress;
  std::vector<ItemState> itemStates;
  std::vector<MachineState> machineStates;
  std::vector<IngredientState> ingredientStates;
  std::vector<LevelState> levelStates;
  std::vector<AchivementDatas> achivementDatas;
  std::vector<int> completedTutorials;
  int IceCreamLevel = 0;
  std::string userID;
  /// The local time of the last save, in `DateTime` ticks.
  int64_t SaveTime = 0;
  /// Today's purchases towards the next rank.
  float IapDaily = 0;
  float userIapValue = 0;
  int RemoveAds = 0;
  int hasClaimLoginReward = 0;
  int Subscribed = 0;
  /// "pb" is the piggy bank.
  int pbLevel = 0;
  int pbRuby = 0;
  int canShowZoneOffer = 0;
  int highestRestaurant = 0;
  int restaunrantUnlockReward = 0;
  int totalWin = 0;
  int totalCombo = 0;
  int totalLike = 0;
  int totalServedFood = 0;
  int totalPlayedGame = 0;
  bool hasKeyGrantedFeatureUpdated = false;
  bool hasUpdateLevelStatePatch = false;
  ProfileData profileDatas;
  std::vector<int> borderCollection;
  std::vector<std::string> WavedFriendList;
  std::vector<CertificateData> certificateDatas;
  std::vector<UpgradeIngredientProcess> upgradeIngredientProcesses;
  std::vector<UpgradeMachineProcess> upgradeMachineProcesses;
  LevelEarnings levelEarnings;
  /// The store's orders that this record has been paid for and that the store may not have closed yet.
  std::vector<std::string> grantedOrders;

  /// Not stored: every run starts at the normal tier.
  PlayerTier playerTier = PlayerTier::Normal;

  FIELDS(xp, gold, ruby, energy, rank, energyTimeStamp, unlimitedEnergyTimeStamp, IceCreamTimeStamp,
         videoRewardTimeStamp, specialWeekendTimeStamp, bonusSundayTimeStamp, pbTimeStamp,
         unlimitedAntiOvercookTimeStamp, unlimitedInstantCookTimeStamp, unlimitedAutoServedTimeStamp,
         unlimitedEnergyTime, IceCreamTimeDuration, videoRewardDuration, pbTimeDuration, unlimitedAntiOvercookTime,
         unlimitedInstantCookTime, unlimitedAutoServedTime, gameResultRecords, restaurantRewardRecords,
         customerCollection, avatarCollection, levelRewardProgress, itemStates, machineStates, ingredientStates,
         levelStates, achivementDatas, completedTutorials, IceCreamLevel, userID, SaveTime, IapDaily, userIapValue,
         RemoveAds, hasClaimLoginReward, Subscribed, pbLevel, pbRuby, canShowZoneOffer, highestRestaurant,
         restaunrantUnlockReward, totalWin, totalCombo, totalLike, totalServedFood, totalPlayedGame,
         hasKeyGrantedFeatureUpdated, hasUpdateLevelStatePatch, profileDatas, borderCollection, WavedFriendList,
         certificateDatas, upgradeIngredientProcesses, upgradeMachineProcesses, levelEarnings, grantedOrders)
};

}  // namespace pan
