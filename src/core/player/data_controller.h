#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/content/ads_records.h"
#include "core/content/config_records.h"
#include "core/content/item_data.h"
#include "core/keeper.h"
#include "core/player/progress_view.h"
#include "core/player/unlimited_period.h"
#include "core/time/time_stamp.h"
#include "engine/base/signal.h"

namespace pan {

enum class PlayStateScene { login, changeScene, gamePlay, mainHome };

/// The hub of the player's data: it owns the save and the content tables for the whole run. Operations change memory
/// only, unless they say that they save; the caller then asks for `SaveData`. See also `ProgressView` and `TimeStamp`.
class DataController : public Keeper<DataController>, public ProgressView, public TimeStamp {
 public:
  static constexpr int MAX_RESTAURANT = 17;
  /// The day's purchases that earn ranks 1 to 5.
  static constexpr std::array RANK_BASE{0.99f, 4.99f, 9.99f, 19.99f, 49.99f};
  /// The rubies that the piggy bank holds at levels 1 to 5.
  static constexpr std::array pbStorageMilestone{120, 320, 600, 1200, 3000};
  static constexpr std::string_view dataPath = "data.dat";
  /// Recorded once the very first level was entered.
  static constexpr int kFirstPlayTutorial = 111111;

  /// Raised after gold or rubies have changed.
  Signal<> onDataChange;
  /// Raised when another record has taken the place of the one played so far.
  Signal<> onSaveReplaced;
  /// Raised during each load, for the features to read their own content.
  Signal<> onLoadFeatureContent;
  /// Raised at the end of each reading of the save.
  Signal<> onSaveRead;
  /// Raised when the data is ready, before the first scene is chosen.
  Signal<> onPrepared;
  /// Raised last, with the scene that the game goes on in and whether to save on the way.
  Signal<const std::string&, bool> onFirstScene;

  ItemsData itemsData;
  VersionApp version;
  pan::ExtraJobData ExtraJobData;
  DeviceIdData deviceIdData;
  AdsRewards adsRewardData;

  // What the menus share during a run.
  bool isFirstOpenPB = true;
  bool isUpgrade = false;
  bool isTutBooster = false;
  bool isTestUser = false;
  float timeCoinRV = 0;
  int timeDelayCoinRV = 0;
  int countShowPopupMainHome = 0;
  void SetStateGame(PlayStateScene playState) { stateScene = playState; }
  PlayStateScene GetStateScene() const { return stateScene; }

  // Loading and saving.
  void LoadData();
  /// Reads the content tables and the save.
  void LoadLocalData();
  /// Gets the game ready for the loaded record and goes to its first scene.
  void PrepareGameData();
  bool IsLoaded() const { return loaded; }
  /// Writes the record as it is a tenth of a second from now, so the caller may go on changing it. With `postData`,
  /// for a grant that a kill must not lose, the record as it stands is also on the disk, with the preferences, before
  /// this returns, and so before the frame that shows the grant. The cloud copy is never written.
  void SaveData(bool postData = false);
  /// Adopts a record from elsewhere, brings it up to date and writes it at once, with its own `SaveTime`.
  void SaveData(GameData adopted);
  /// Writes now what `SaveData` has yet to write.
  void FlushSave();
  /// Hands the record to the data folder now, with the preferences as one change, whether or not a save was asked for.
  void SaveNow();
  /// A new player's record. Saves.
  void ResetData();
  /// The same for the settings screen: a signed-in player keeps the user id, and the game begins anew.
  void ResetAllData();
  GameData& GetGameData() { return gameData; }
  void SaveUserID(std::string userId) { gameData.userID = std::move(userId); }
  /// Whether this user or device gets the test tools.
  bool IsTestUser() const;
  void CheckUser() { isTestUser = IsTestUser(); }
  /// Whether a newer version of the game is asked for.
  bool CheckVersion() const;

  // Gold and rubies. A negative amount spends.
  int Level() const { return gameData.Level(); }
  int Gold() const { return gameData.gold; }
  void SetGold(int value);
  void AddGold(int amount);
  int Ruby() const { return gameData.ruby; }
  void SetRuby(int value);
  void AddRuby(int amount);
  /// Test tools. Both save.
  void CheatRuby();
  void RemoveRuby();

  // Energy.
  static int MaxEnergy();
  int Energy() const { return gameData.energy; }
  /// Saves. The first point spent from a full bar starts the refill clock.
  void SetEnergy(int value);
  void IncreaseOneEnergy();
  double EnergyTimeStamp() const { return gameData.energyTimeStamp; }
  void SetEnergyTimeStamp(double stamp) { gameData.energyTimeStamp = stamp; }

  // Unlimited energy and boosters. The boosters' `seconds` run down by themselves; energy's are kept by its display.
  UnlimitedPeriod PeriodOf(Unlimited kind) { return UnlimitedPeriod::In(gameData, kind); }
  void AddUnlimited(Unlimited kind, int minutes);
  /// Whether the item is a booster that costs nothing just now.
  bool IsUnlimitedItem(int itemId);
  void AddUnlimitedEnergy(int minutes) { AddUnlimited(Unlimited::Energy, minutes); }
  void AddUnlimitedAntiOvercook(int minutes) { AddUnlimited(Unlimited::AntiOvercook, minutes); }
  void AddUnlimitedInstantCook(int minutes) { AddUnlimited(Unlimited::InstantCook, minutes); }
  void AddUnlimitedAutoServed(int minutes) { AddUnlimited(Unlimited::AutoServed, minutes); }
  bool IsUnlimitedEnergy() { return PeriodOf(Unlimited::Energy).IsRunning(); }
  bool IsUnlimitedAntiOverCook() { return PeriodOf(Unlimited::AntiOvercook).IsRunning(); }
  bool IsUnlimitedInstantCook() { return PeriodOf(Unlimited::InstantCook).IsRunning(); }
  bool IsUnlimitedAutoServed() { return PeriodOf(Unlimited::AutoServed).IsRunning(); }
  int GetUnlimitedEnergyTime() const { return gameData.unlimitedEnergyTime; }

  // The item table. An unknown id is locked, has no name and costs -1.
  const ItemData* GetItemDataById(int itemId) const { return itemsData.GetItemDataById(itemId); }
  bool IsItemUnlocked(int itemId) const { return itemsData.IsItemUnlock(itemId); }
  std::string GetItemName(int itemId) const { return ItemOf(itemId).itemName; }
  int GetItemCost(int itemId) const { return ItemOf(itemId).cost; }
  int GetItemUnitPrice(int itemId) const { return ItemOf(itemId).unitPrice; }
  LevelId GetItemUnlockCondition(int itemId) const { return ItemOf(itemId).GetUnlockCondition(); }
  Text GetItemUnlockMessage(int itemId) const;
  std::vector<int> GetAllItemIds() const;
  /// One of the unlocked items; 0 when there is none.
  int GetRandomItemId() const;

  // The stock and the collections.
  int GetItemQuantity(int itemId) const { return gameData.GetItemQuantity(itemId); }
  void AddItem(int itemId, int amount);
  /// Takes nothing from the stock while the item is unlimited, but announces the use all the same.
  void UseItem(int itemId, int amount = 1);
  bool HasClaimFree(int itemId) const { return gameData.HasClaimFree(itemId); }
  void ClaimFree(int itemId) { gameData.ClaimFree(itemId); }
  void AddCustomerSkin(int customerId);
  bool HasUnlockCustomerSkin(int customerId) const;
  void AddAvatarToCollection(int avatarId);
  bool HasUnlockAvatar(int avatarId) const;

  // Purchases.
  /// Adds to the purchase totals of the save and of the preferences, which set the paying class. Saves. The shop calls
  /// it for every completed purchase, and makes the two agree at launch.
  void AddPurchase(float price);
  /// Counts a purchase towards the next rank. Saves.
  void AddIapDaily(float value);
  int Rank() const { return gameData.rank; }
  void SetRank(int rank) { gameData.rank = rank; }
  void InCreaseRank();
  void DeCreaseRank() { MoveRank(-1); }

  // The piggy bank, whose levels run from 1 to 5.
  int PbLevel() const;
  void SetPbLevel(int level);
  static int PbStorageAt(int level);
  int CurrentPbStorage() const { return PbStorageAt(PbLevel()); }
  int PbRuby() const { return gameData.pbRuby; }
  void SetPbRuby(int value);
  bool IsFullPB() const { return PbRuby() >= CurrentPbStorage(); }

  // Timers of other features that need more care than a plain field of `gameData`.
  double IceCreamTimeStamp();
  int IceCreamDuration();
  void SetIceCreamDuration(int seconds) { gameData.IceCreamTimeDuration = std::max(seconds, 0); }
  int VideoRewardDuration() const { return gameData.videoRewardDuration; }
  void SetVideoRewardDuration(int seconds) { gameData.videoRewardDuration = std::max(seconds, 0); }

  // Levels and keys.
  using ProgressView::SetLevelState;
  /// Records one more stage done, with the key if that earns it.
  void SetLevelState(const LevelData& levelData, int chapter, int levelId);
  LevelPtr GetLevel(int chapter, int levelId) const override;
  int GetTotalStageGranted(int chapter) const;
  int GetRestaurantKeyGranted(int chapterId) override;
  /// Counts up to the first restaurant without a key.
  int GetTotalKeyGranted() override;
  /// The first level without its key in the zone's last open restaurant that has one; -1 when none has.
  int GetFocusKeyLevelOfZone(int zone);
  /// The level's number over the whole game.
  static int GetLevelIndex(int chapter, int id);
  static int LevelChange(int chapter, int id) { return GetLevelIndex(chapter, id); }
  /// "Level 20 - 2": that number, and the stage to be played.
  Text GetLevelText(int chapter, int id);
  /// That number for the furthest level played.
  int GetMaxPassedLevelToInt();

  // Restaurants and zones.
  /// Once true, it stays so for the run.
  bool IsRestaurantUnlocked(int id);
  /// How many restaurants are unlocked.
  int GetHighestRestaurant();
  /// The same as the save remembers it, counted again only when the player has moved beyond it.
  int HighestRestaurant();
  void SetHighestRestaurant(int value);
  int HighestLevelInHighestChapter() { return GetHighestLevel(HighestRestaurant()); }
  static int GetZoneIndexByChapter(int chapter);
  bool HasRestaurantRewarded(int chapterId);
  /// Saves.
  void SetRestaurantRewarded(int chapterId);

  // Tutorials.
  std::vector<int>& GetTutorialData() { return gameData.completedTutorials; }
  /// Whether the tutorial is still to be shown. Asking records it as shown.
  bool HasRestaurantTutorial(int id);

  // The next upgrade of a station or ingredient of `currentChapter`.
  float GetMachineNextLevelWorkTime(int machineId) const { return CurrentRestaurant().GetNextLevelWorkTime(machineId); }
  int GetNextLevelMachineCount(int machineId) const { return CurrentRestaurant().GetNextLevelMachineCount(machineId); }
  int GetMachineUpgradeCost(int machineId) const { return CurrentRestaurant().GetMachineUpgradeCost(machineId); }
  int GetMachineUpgradeTime(int machineId) const { return CurrentRestaurant().GetMachineUpgradeTime(machineId); }
  int GetMachineUpgradeExp(int machineId) const { return CurrentRestaurant().GetMachineUpgradeExp(machineId); }
  int GetIngredientUpgradeValue(int id) const { return CurrentRestaurant().GetUpgradeIngredientValue(id); }
  int GetIngredientUpgradeCost(int id) const { return CurrentRestaurant().GetIngredientUpgradeCost(id); }
  int GetIngredientUpgradeTime(int id) const { return CurrentRestaurant().GetIngredientUpgradeTime(id); }
  int GetIngredientRewardExp(int id) const { return CurrentRestaurant().GetIngredientUpgradeExp(id); }
  /// The ids whose next upgrade the player can pay for.
  std::vector<int> GetAllUpgradeableMachines() const;
  std::vector<int> GetAllUpgradeableIngredients() const;
  /// The next step of the restaurant's recommended order; -1 when none is left.
  int GetRecommendUpgradeId() { return Recommend({.machines = true, .ingredients = true}); }
  int GetRecommendMachineUpgradeId() { return Recommend({.machines = true}); }
  int GetRecommendIngredientUpgradeId() { return Recommend({.ingredients = true}); }

  // Running upgrades.
  void AddMachineUpgradeProcess(int machineId) { gameData.AddMachineUpgradeProcess(machineId); }
  void AddIngredientUpgradeProcess(int ingredientId) { gameData.AddIngredientUpgradeProcess(ingredientId); }
  void RemoveMachineUpgradeProcess(int machineId) { gameData.RemoveMachineUpgradeProcess(machineId); }
  void RemoveIngredientUpgradeProcess(int ingredientId) { gameData.RemoveIngredientUpgradeProcess(ingredientId); }
  void DecreaseMachineUpgradeTime(int machineId, double time);
  bool HasJustCompletedMachineUpgradeProcess(int machineId);
  bool HasJustCompletedIngredientUpgradeProcess(int ingredientId);
  /// These four are no questions: they record where the player saw the upgrade end.
  void HasCompletedMachineUpgradeInGame(int machineId);
  void HasCompletedMachineUpgradeInMenu(int machineId);
  void HasCompletedIngredientUpgradeInGame(int ingredientId);
  void HasCompletedIngredientUpgradeInMenu(int ingredientId);
  /// Both raise the level by one. Only the station's process is closed as well.
  void CompletedMachineUpgrade(int machineId, bool hasCompleteInMenu, bool hasCompleteInGame);
  void CompletedIngredientUpgrade(int ingredientId);

 protected:
  void OnTakeCharge() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  PlayerTier Tier() const override;

 private:
  struct UpgradeKinds {
    bool machines = false;
    bool ingredients = false;
  };

  void LoadContent();
  void EnterFirstScene();

  void WriteSave();
  void RestartCountdowns();
  void RestartCountdown(Unlimited booster);
  Routine Countdown(Unlimited booster);
  const ItemData& ItemOf(int itemId) const;
  void MoveRank(int steps);
  int Recommend(UpgradeKinds kinds);

  bool loaded = false;
  std::vector<Task> pendingSaves;
  PlayStateScene stateScene = PlayStateScene::login;
  std::vector<int> resUnlocked;
  std::map<Unlimited, Task> countdowns;
};

}  // namespace pan
