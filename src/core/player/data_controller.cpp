// Loading, saving and resetting.
#include "core/player/data_controller.h"

#include "core/player/level_data_controller.h"
#include "core/player/player_classify_controller.h"
#include "core/prefs.h"
#include "core/remote/firebase_service_controller.h"
#include "core/save/save_file.h"
#include "engine/data/data_folder.h"
#include "engine/time/wall_clock.h"
#include "platform/device.h"

namespace pan {
namespace {

constexpr double kSaveDelay = 0.1;

}  // namespace

void DataController::LoadData() {
  LoadLocalData();
  PrepareGameData();
}

void DataController::LoadLocalData() {
  FlushSave();
  LoadContent();
  std::optional<std::string> keptAs;
  std::optional<GameData> stored = ReadSaveFile(dataPath, itemsData, &keptAs);
  // Until the player has been told, and whatever becomes of this run.
  if (keptAs) prefs::kSetAsideSave.Set(*keptAs);
  gameData = stored ? std::move(*stored) : GameData(itemsData);
  if (!stored) onSaveReplaced.Emit();
  loaded = true;
  SaveData();
  RestartCountdowns();
  onSaveRead.Emit();
}

void DataController::LoadContent() {
  using Content = FirebaseServiceController;
  deviceIdData = Content::GetDeviceId().Parse<DeviceIdData>();
  version = Content::GetVersionApp().Parse<VersionApp>();
  ExtraJobData = Content::GetExtraJobData().Parse<pan::ExtraJobData>();
  prefs::kAbTesting.Set(Content::GetABtestingIndex());
  prefs::kShopIngameAbTest.Set(Content::GetShopIngameABTesting());
  prefs::kWaveRubyValue.Set(Content::GetRubyValueInWaveFriend());
  Content::GetAdsRewardData().Read([this](std::string_view text) { adsRewardData = ReadAdsRewards(text); });
  onLoadFeatureContent.Emit();
  itemsData = Content::GetItemsData().Parse<ItemsData>();
  LoadRestaurants({.source = &Content::GetRestaurantData, .firstChapter = 1, .shortestText = 18});
}

void DataController::PrepareGameData() {
  PlayerClassifyController::instance->LoadData();
  onPrepared.Emit();
  LevelDataController::instance->LoadLevel(1, 1);
  if (prefs::kDayOfYear.Get() != WallClock::LocalNow().DayOfYear()) gameData.IapDaily = 0;
  EnterFirstScene();
}

void DataController::EnterFirstScene() {
  if (GetLevelState(1, 1) == 0 && HasRestaurantTutorial(kFirstPlayTutorial)) {
    currentChapter = 1;
    prefs::kMaxEnergy.Set(kStartingMaxEnergy);
    onFirstScene.Emit("Restaurant1_1", true);
  } else {
    onFirstScene.Emit("MainMenu", false);
  }
}

void DataController::SaveData(bool postData) {
  if (postData && loaded) {
    WriteSave();
    DataFolder::Get().Await();
  }
  std::erase_if(pendingSaves, [](const Task& save) { return !save.IsRunning(); });
  pendingSaves.push_back(AfterReal(kSaveDelay, [this] { WriteSave(); }));
}

void DataController::SaveData(GameData adopted) {
  adopted.UpdateGameData(itemsData);
  gameData = std::move(adopted);
  resUnlocked.clear();
  loaded = true;
  WriteSaveFile(dataPath, gameData);
  RestartCountdowns();
  onSaveReplaced.Emit();
}

void DataController::FlushSave() {
  if (std::ranges::any_of(pendingSaves, &Task::IsRunning)) WriteSave();
  for (const Task& save : std::exchange(pendingSaves, {})) save.Stop();
}

void DataController::SaveNow() {
  for (const Task& save : std::exchange(pendingSaves, {})) save.Stop();
  WriteSave();
}

void DataController::WriteSave() {
  // Until the load, the record is a blank that must not replace the player's.
  if (!loaded) return;
  gameData.SaveTime = WallClock::LocalNow().Ticks();
  WriteSaveFile(dataPath, gameData);
}

// Whatever else goes to the disk takes a pending save with it, as one change: a grant's pay and its mark, wherever
// each is kept, reach the disk together.
void DataController::OnTakeCharge() {
  DataFolder::Get().writing.Connect(*this, [this] { FlushSave(); });
}

// A game in the background may be ended without a word.
void DataController::OnApplicationPause(bool paused) {
  if (paused) SaveNow();
}

// Not only a pending save: a few records, such as the guides seen, change without asking for one, and would otherwise
// be lost with the window.
void DataController::OnApplicationQuit() { SaveNow(); }

void DataController::ResetData() {
  gameData = GameData(itemsData);
  resUnlocked.clear();
  SaveData();
  onSaveReplaced.Emit();
}

void DataController::ResetAllData() {
  std::string userId = gameData.userID;
  ResetData();
  if (prefs::kLoginType.Get() == LoginType::kNone) return DataFolder::Get().ClearTemporary();
  SaveUserID(std::move(userId));
  LoadData();
}

bool DataController::IsTestUser() const {
  return deviceIdData.CheckDeviceId(gameData.userID) || deviceIdData.CheckDeviceId(Device::Get().Facts().id);
}

bool DataController::CheckVersion() const { return version.IsNewerThan(Device::Get().Facts().appVersion); }

}  // namespace pan
