/*
 * Measures the running game: update and frame times while the bot cooks, a launch, scene changes,
 * and memory. Most figures drive the game in this process, entering levels or menus through a
 * Driver and letting Autoplay cook; work wanted on a frame hangs on the driver's stepped hook. The
 * launch figure instead starts a second process and reads its answer through a pipe.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <numeric>

#include "core/player/data_controller.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "lab/bench.h"
#include "lab/bench/frames.h"
#include "lab/bot/trial.h"
#include "platform/journal.h"

namespace pan::lab {
namespace {

constexpr double kSecondsOfPlay = 60;

void EnterMenu(Driver& driver, std::string_view scene = "MainMenu") {
  Time::SetScale(1);
  Scenes::Get().Load(scene);
  driver.Step();
}

/// The seconds that each frame of the busiest kitchen takes while the bot plays it.
std::vector<double> TimeBusyFrames(bool draws) {
  Driver driver;
  EnterLastLevel(driver, kBusiestKitchen);
  std::vector<double> frames;
  driver.stepped = [&](double seconds) { frames.push_back(seconds + (draws ? SecondsTaken(DrawScreenFrame) : 0)); };
  Autoplay(driver, {}, /*seconds=*/10);
  // The first 10 seconds are a warm-up: their frames are dropped, and the same level plays on into
  // the measured minute.
  frames.clear();
  Autoplay(driver, {}, kSecondsOfPlay);
  return frames;
}

double ResidentMegabytes() {
  long pages = 0;
  // The file starts with the total and then the resident page count; the second read overwrites
  // the first.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

FIGURE("levelStepUs") {
  const std::vector<double> frames = TimeBusyFrames(/*draws=*/false);
  return std::accumulate(frames.begin(), frames.end(), 0.0) / frames.size() * 1e6;
}

FIGURE("frameP99Ms") { return Percentile(TimeBusyFrames(/*draws=*/true), 0.99) * 1e3; }

// A new process of the lab, up to its first frame written as a PNG.
FIGURE("firstFrameMs") {
  const std::string command = fmt::format("echo 'shot /dev/null' | /proc/{}/exe drive", getpid());
  std::vector<double> launches(7);
  for (double& seconds : launches) {
    // Held outside the timed call, so the time ends at the first line of the answer; reading the
    // rest and pclose, which waits for the process to exit, are not counted.
    std::unique_ptr<FILE, int (*)(FILE*)> answers(nullptr, &pclose);
    char answer[64] = "";
    seconds = SecondsTaken([&] {
      answers.reset(popen(command.c_str(), "r"));
      if (!answers || !std::fgets(answer, sizeof answer, answers.get())) throw Error("cannot launch the game");
    });
    if (!std::string_view(answer).starts_with("{\"ok\":true")) throw Error("the first frame failed: {}", answer);
    while (std::fgetc(answers.get()) != EOF) continue;
  }
  return Percentile(launches, 0.5) * 1e3;
}

// The slowest scene to load, start and draw for the first time.
FIGURE("sceneChangeMs") {
  Driver driver({.size = {1920, 1080}});
  // The compositor is built on the first draw, so this one keeps that cost out of the first
  // scene's time.
  DrawScreenFrame();
  double slowest = 0;
  const auto time = [&](const std::function<void()>& enter) {
    slowest = std::max(slowest, SecondsTaken(enter) + SecondsTaken(DrawScreenFrame));
  };
  time([&] { EnterMenu(driver, "Login"); });
  for (const int chapter : AllChapters()) time([&] { EnterLastLevel(driver, chapter); });
  // Not timed: it makes a level of chapter 1 the place from which MainMenu is entered, and Zones
  // then follows MainMenu.
  EnterLastLevel(driver, 1);
  for (const char* scene : {"MainMenu", "Zones"}) time([&] { EnterMenu(driver, scene); });
  return slowest * 1e3;
}

FIGURE("peakRssMb") {
  constexpr int kDrawEvery = 20;
  Driver driver({.size = {1920, 1080}});
  driver.stepped = [](double) {
    if (Time::Frame() % kDrawEvery == 0) DrawScreenFrame();
  };
  for (const int chapter : AllChapters()) {
    EnterLastLevel(driver, chapter);
    Autoplay(driver, {}, /*seconds=*/30);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this peak in kilobytes, and for the whole life of the process, so anything run
  // earlier in it would count too.
  return usage.ru_maxrss / 1024.0;
}

FIGURE("rssGrowthMb") {
  constexpr int kWarmUpRounds = 20;
  constexpr int kRounds = 200;
  Driver driver;
  double settled = 0;
  // Rounds -20 to -1 let memory settle, the baseline is read at 0, and the 200 rounds from there
  // make up the growth.
  for (int round = -kWarmUpRounds; round < kRounds; ++round) {
    if (round == 0) settled = ResidentMegabytes();
    EnterLastLevel(driver, 1);
    Autoplay(driver, {}, /*seconds=*/20);
    DrawScreenFrame();
    EnterMenu(driver);
    driver.Wait(2);
    DrawScreenFrame();
    // Only the lab keeps the calls to outside services.
    Journal::Get().Take();
  }
  return ResidentMegabytes() - settled;
}

}  // namespace pan::lab
