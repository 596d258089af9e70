/*
 * Passes a level's milestones to three receivers: the events and user properties behind `Api()`,
 * the SDK's level log, and the backend log, which is written only while online. `Opened` and
 * `FirstTutorialBegun` share one stored preference, which keeps the "Chapter" property from going
 * back and the tutorial from being reported over later progress. The failures counted under
 * `Stage::Attempts` are read and cleared by `FirstWin`.
 */
#include "play/level/level_reports.h"

#include "core/player/data_controller.h"
#include "platform/reachability.h"
#include "play/level/stage.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/qbx_controller.h"

namespace pan::level_reports {
namespace {

/// The furthest restaurant that analytics has been told of.
const IntPref kReportedChapter{"user_property_level", 1};

APIController& Api() { return *APIController::instance; }

void LogToSdk(const Stage& stage, sdk::LevelTrackingStatus status, int seconds) {
  QBXController::instance->LevelLog(stage.id.chapter, stage.id.level, status, seconds);
}

void LogToBackend(const Stage& stage, std::string value) {
  if (Reachability::Get().IsOnline()) Api().LogLevelStart({stage.LevelName(), std::move(value)});
}

}  // namespace

void Opened(const Stage& stage) {
  LogToSdk(stage, sdk::LevelTrackingStatus::start, 0);
  Api().TrackEventAdsJustByLevelLinear();
  // The property only moves up: with 5 stored, opening restaurant 2 leaves "Chapter" alone, while
  // "Level" below follows whichever stage is opened.
  if (kReportedChapter.Get() < stage.id.chapter) {
    kReportedChapter.Set(stage.id.chapter);
    Api().SetProperty("Chapter", std::to_string(stage.id.chapter));
  }
  Api().SetProperty("Level", stage.LevelName());
}

void Started(const Stage& stage) {
  Api().LogEventLevelStart(stage.LevelName());
  LogToBackend(stage, "start");
}

void FirstTutorialBegun() {
  // Asks `Has` and not `Get`, because the default of 1 looks the same as a stored 1. Storing 1 at
  // the end makes this a one-time report.
  if (kReportedChapter.Has()) return;
  Api().SetProperty("Level", "1_1_0");
  Api().SetProperty("Chapter", "0");
  kReportedChapter.Set(1);
}

void ItemUsed(const Stage& stage, int itemId) {
  Api().LogEventUseItem(DataController::instance->GetItemName(itemId), stage.LevelName());
}

void Ended(const Stage& stage, bool won, int seconds) {
  if (won) {
    Api().LogEventWinLevel(stage.LevelName());
  } else {
    Api().LogEventLoseLevel(stage.LevelName());
  }
  LogToSdk(stage, won ? sdk::LevelTrackingStatus::win : sdk::LevelTrackingStatus::lose, seconds);
  LogToBackend(stage, won ? "win" : "lose");
}

void Quit(const Stage& stage, int seconds) {
  LogToBackend(stage, "quit");
  if (Reachability::Get().IsOnline()) LogToSdk(stage, sdk::LevelTrackingStatus::quit, seconds);
  Api().LogEventQuitLevel(fmt::format("{}_{}_{}", stage.id.chapter, stage.id.level, stage.Attempts().Key()));
}

void FirstWin(const Stage& stage) {
  if (stage.stars >= kStagesPerLevel || !Reachability::Get().IsOnline()) return;
  // The count holds failures only, so the win itself is the one added: two losses and then a win
  // report 3.
  Api().LogFirstWin({stage.LevelName(), "firstwin", stage.Attempts().Get() + 1});
  stage.Attempts().Delete();
}

}  // namespace pan::level_reports
