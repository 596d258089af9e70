#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/player/player_classify_controller.h"
#include "engine/data/data_folder.h"
#include "engine/data/files.h"
#include "engine/data/record.h"
#include "lab/driver.h"
#include "platform/scripted/script.h"
#include "platform/store.h"
#include "shop/shop_grant.h"
#include "support/temp_folder.h"

namespace pan {

/// The whole game with the player's data loaded, and no scene entered for it.
class PlayerTest : public testing::Test {
 protected:
  using Remote = std::map<std::string, std::string>;

  PlayerTest() { Launch(); }

  /// Quits the running game and starts another on the same data folder, with these remote values.
  void Launch(const Remote& remote = {}) {
    LaunchWithoutLoading(remote);
    Data().LoadLocalData();
    PlayerClassifyController::instance->LoadData();
    LevelDataController::instance->LoadLevel(1, 1);
  }
  void LaunchWithoutLoading(const Remote& remote = {}) {
    constexpr double kFetchTime = 0.3;
    driver.reset();
    options.data = folder.path / "data";
    options.remote = folder.path / "remote.json";
    ReplaceFile(options.remote, ToJson(remote));
    driver.emplace(options);
    driver->Wait(kFetchTime);
  }

  /// Ends the game as a kill would once the saves asked for so far are on disk, without its quit, and starts another.
  void Kill() {
    driver->Wait(0.2);
    KillNow();
  }
  /// Ends the game at this very frame, as a kill would: only what has been sent to the disk so far is kept.
  void KillNow() {
    DataFolder::Get().Flush();
    const std::filesystem::path onDisk = folder.path / "on-disk";
    std::filesystem::copy(options.data, onDisk, std::filesystem::copy_options::recursive);
    driver.reset();
    std::filesystem::remove_all(options.data);
    std::filesystem::rename(onDisk, options.data);
    Launch();
  }

  /// Plays on, and ends the game as a kill would just before the next change to the disk that writes that file; then
  /// starts another.
  void KillBeforeWriting(std::string name, const std::function<void()>& play) {
    const std::filesystem::path onDisk = folder.path / "on-disk";
    bool taken = false;
    // Raised as a change is committed, once the keepers have added theirs.
    DataFolder::Get().writing.Connect([&, name] {
      if (taken || !DataFolder::Get().IsPending(name)) return;
      taken = true;
      DataFolder::Get().Flush();
      std::filesystem::copy(options.data, onDisk, std::filesystem::copy_options::recursive);
    });
    play();
    ASSERT_TRUE(taken) << name << " was not written";
    driver.reset();
    std::filesystem::remove_all(options.data);
    std::filesystem::rename(onDisk, options.data);
    Launch();
  }

  /// Has the store complete an order that carries this grant, as a purchase button places it, and the game take it.
  void PlaceOrder(const std::string& productId, const OrderGrant& grant) {
    Script::Get().store = StoreOutcome::Complete;
    Store::Get().Purchase(productId, ToJson(grant), {});
    driver->Wait(kOrderTaken);
  }
  static constexpr double kOrderTaken = 0.1;

  static DataController& Data() { return *DataController::instance; }

  /// Gives levels 1 to `lastLevel` of the restaurant that many stages, and their keys.
  static void PassLevels(int chapter, int lastLevel, int stages = 1) {
    for (int level = 1; level <= lastLevel; ++level)
      ProgressView::OfChapter(chapter).SetLevelState(chapter, level, stages);
  }

  TempFolder folder;
  lab::DriverOptions options;
  std::optional<lab::Driver> driver;
};

}  // namespace pan
