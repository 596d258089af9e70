#pragma once

#include "core/time/time_stamp.h"
#include "engine/ui/button.h"
#include "events/harvest/harvest_data_controllers.h"
#include "platform/scripted/script.h"
#include "support/level_test.h"

namespace pan {

class LevelPanelTest : public LevelTest {
 protected:
  /// Returns when the goal popup has gone.
  void Play(const Plan& plan) {
    Open(plan);
    driver->Until([] { return !FindNode("GoalPopup"); });
  }

  /// Clicks a button twice in one frame, faster than a closing panel can shield it.
  void TapTwice(std::string_view name) {
    driver->Until([&] { return driver->CanTap(name); });
    Button& button = FindNode(name)->Require<Button>();
    button.onClick.Emit();
    button.onClick.Emit();
  }

  static Harvest& StartHarvest(int lives) {
    Harvest& harvest = *OrangeHarvestDataController::instance;
    harvest.settings.active = true;
    harvest.settings.dayStart = "2026/1/1";
    harvest.settings.dayEnd = "2027/1/1";
    harvest.hasShow.Set(Harvest::kRunning);
    // The player's own period runs on, or the menu that follows would end it.
    harvest.hash.Set(static_cast<float>(TimeStamp::LocalNow() + kSecondsPerDay));
    harvest.lives.Set(lives);
    return harvest;
  }
};

}  // namespace pan
