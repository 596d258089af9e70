// What a screen costs the processor while it plays at 60 frames a second: the update and the drawing of each frame,
// on every thread, as the window would do it without a graphics card.
#include <ctime>

#include "core/player/data_controller.h"
#include "lab/bench.h"
#include "lab/bench/frames.h"
#include "lab/bot/trial.h"
#include "lab/menu_visit.h"

namespace pan::lab {
namespace {

constexpr double kSettleSeconds = 2;
constexpr double kMeasuredSeconds = 10;
/// A player half-way through the first restaurant of the second zone.
constexpr LevelId kSecondZonePlayer{5, 10};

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

}  // namespace

FIGURE("menuIdleCpuMs") {
  Driver driver;
  driver.Start();
  PassLevelsUpTo(kSecondZonePlayer);
  DataController::instance->SaveData();
  EnterQuietMenu(driver);
  driver.Until([&] { return driver.Panels().empty(); });
  return Percentile(TimeFrames(driver, [&](double seconds) { driver.Wait(seconds); }), 0.5) * 1e3;
}

FIGURE("kitchenCpuMs") {
  Driver driver;
  EnterLastLevel(driver, kBusiestKitchen);
  return Percentile(TimeFrames(driver, [&](double seconds) { Autoplay(driver, {}, seconds); }), 0.5) * 1e3;
}

}  // namespace pan::lab
