#pragma once

#include <gmock/gmock.h>

#include "core/player/data_controller.h"
#include "core/player/player_classify_controller.h"
#include "engine/data/data_folder.h"
#include "engine/data/files.h"
#include "engine/data/preferences.h"
#include "engine/data/record.h"
#include "lab/gallery.h"
#include "platform/scripted/script.h"
#include "support/calls.h"
#include "support/temp_folder.h"

namespace pan {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The game on a plain backdrop, with the player's data loaded and the services running.
class ServicesTest : public testing::Test {
 protected:
  struct Setup {
    std::string settings = "{}";
    std::map<std::string, std::string> remote;
    std::string clock = "2026-03-01T10:00:00+02:00";
  };

  /// A second launch finds the first one's data.
  void Launch(const Setup& setup) {
    driver.reset();
    ReplaceFile(files.path / "settings.json", setup.settings);
    ReplaceFile(files.path / "remote.json", ToJson(setup.remote));
    driver.emplace(lab::DriverOptions{.data = files.path / "data",
                                      .settings = files.path / "settings.json",
                                      .remote = files.path / "remote.json",
                                      .clock = setup.clock});
    canvas = lab::ShowBackdrop(*driver);
    driver->Wait(1);
    DataController::instance->LoadLocalData();
    PlayerClassifyController::instance->LoadData();
  }
  void Launch() { Launch(Setup()); }
  /// Ends the game at this very frame, as a kill would, keeping only what has been sent to the disk, and starts
  /// another.
  void KillNow() {
    DataFolder::Get().Flush();
    const std::filesystem::path data = files.path / "data";
    const std::filesystem::path onDisk = files.path / "on-disk";
    std::filesystem::copy(data, onDisk, std::filesystem::copy_options::recursive);
    driver.reset();
    std::filesystem::remove_all(data);
    std::filesystem::rename(onDisk, data);
    Launch();
  }

  TempFolder files;
  std::optional<lab::Driver> driver;
  Ref<Node> canvas;
};

}  // namespace pan
