// What a screen costs the processor while it plays at 60 frames a second: the update and the drawing of each frame,
// on every thread, as the window would do it without a graphics card.
#include <ctime>

#include "core/player/data_controller.h"
#include "engine/scene/scenes.h"
#include "events/harvest/harvest_button.h"
#include "events/harvest/harvest_data_controllers.h"
#include "lab/bench.h"
#include "lab/bench/frames.h"
#include "lab/bot/trial.h"
#include "lab/menu_visit.h"

namespace pan::lab {
namespace {

constexpr double kSettleSeconds = 2;
constexpr double kMeasuredSeconds = 10;
/// A player half-way through the first restaurant of the second zone, a few days before the year's end, when the
/// season's events and offers are on the menu.
constexpr LevelId kSecondZonePlayer{5, 10};
constexpr const char* kLateDecember = "2026-12-28T15:00:00+02:00";
constexpr double kOpenSeconds = 1.5;

double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

/// Charges each frame that `play` steps with the processor time of its update and of its drawing.
std::vector<double> TimeFrames(Driver& driver, const std::function<void(double seconds)>& play) {
  Time::SetPaced(true);
  std::vector<double> frames;
  double began = 0;
  driver.stepping = [&] { began = ProcessorSeconds(); };
  driver.stepped = [&](double) {
    DrawScreenFrame();
    frames.push_back(ProcessorSeconds() - began);
  };
  play(kSettleSeconds);
  frames.clear();
  play(kMeasuredSeconds);
  driver.stepping = nullptr;
  driver.stepped = nullptr;
  return frames;
}

/// That player's main menu, once it has shown whatever it shows by itself. `seed` changes the player's state first.
void EnterIdleMenu(Driver& driver, const std::function<void()>& seed = nullptr) {
  driver.Start();
  PassLevelsUpTo(kSecondZonePlayer);
  if (seed) seed();
  DataController::instance->SaveData();
  EnterQuietMenu(driver);
  driver.Until([&] { return driver.Panels().empty(); });
}

double IdleCpuMs(Driver& driver) {
  return Percentile(TimeFrames(driver, [&](double seconds) { driver.Wait(seconds); }), 0.5) * 1e3;
}

}  // namespace

FIGURE("menuIdleCpuMs") {
  Driver driver({.clock = kLateDecember});
  EnterIdleMenu(driver);
  return IdleCpuMs(driver);
}

FIGURE("shopIdleCpuMs") {
  Driver driver({.clock = kLateDecember});
  EnterIdleMenu(driver);
  // It opens on its packs.
  driver.TapWhenReady("ShopButton");
  driver.Wait(kOpenSeconds);
  return IdleCpuMs(driver);
}

FIGURE("eventIdleCpuMs") {
  Driver driver({.clock = kLateDecember});
  EnterIdleMenu(driver, [] { RunHarvest(*OrangeHarvestDataController::instance, 6, 1, 2); });
  FindComponent<OrangeHarvestEventController>()->OpenPackPanel();
  driver.Wait(kOpenSeconds);
  return IdleCpuMs(driver);
}

FIGURE("kitchenCpuMs") {
  Driver driver;
  EnterLastLevel(driver, kBusiestKitchen);
  return Percentile(TimeFrames(driver, [&](double seconds) { Autoplay(driver, {}, seconds); }), 0.5) * 1e3;
}

}  // namespace pan::lab
