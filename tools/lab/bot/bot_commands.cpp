#include "core/player/data_controller.h"
#include "lab/bot/lesson.h"
#include "lab/bot/trial.h"
#include "lab/commands.h"

namespace pan::lab {
namespace {

LevelPtr LevelNamed(const Arguments& arguments) {
  LoadPlayer();
  const int chapter = arguments.Int(0);
  if (LevelPtr level = ProgressView::OfChapter(chapter).GetLevel(chapter, arguments.Int(1))) return level;
  throw Error("there is no level {}-{}", chapter, arguments.Int(1));
}

}  // namespace

/// `level C L`, or `level C L U [TIER]` for a new player of that tier, Harder unless said.
DRIVER_COMMAND("level") {
  driver.AwaitRemoteConfig();
  const LevelPtr level = LevelNamed(arguments);
  if (arguments.Count() < 3) {
    EnterLevel(driver, level);
  } else {
    Trial trial{.level = level, .upgrades = AllUpgradedTo(level->chapter, arguments.Int(2))};
    if (arguments.Count() > 3) trial.tier = arguments.Named<PlayerTier>(3);
    EnterTrial(driver, trial);
  }
  answer.Set("tier", EnumName(DataController::instance->gameData.playerTier));
}

/// `lesson C L`: the level's lesson scene, for a player who has just reached it.
DRIVER_COMMAND("lesson") {
  driver.AwaitRemoteConfig();
  EnterLesson(driver, LevelNamed(arguments)->Id());
  answer.Set("scene", driver.SceneName());
}

DRIVER_COMMAND("autoplay") {
  const bool isBrief = arguments.Count() > 0;
  const StageResult result = isBrief ? Autoplay(driver, {}, arguments.Number(0)) : Autoplay(driver);
  if (!isBrief) DeclineOffer(driver);
  answer.Set("won", result.won);
  answer.Set("gain", result.gain);
  answer.Set("goal", result.goal);
  answer.Set("taps", result.taps);
}

}  // namespace pan::lab
