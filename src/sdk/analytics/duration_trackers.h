/// The SDK's seven trackers. The core loads, pauses and saves them.
#pragma once

#include <array>

#include "engine/base/per_run.h"
#include "sdk/analytics/qbx_duration.h"

namespace pan::sdk {

template <class Self, class Base = QBXDuration>
class Tracker : public Base {
 public:
  using Base::Base;

  static Self& GetInstance() {
    static PerRun<Self> instance;
    return *instance;
  }
};

class QBXLevelDuration final : public Tracker<QBXLevelDuration> {
 public:
  QBXLevelDuration()
      : Tracker({.keyData = "qbx_level_duration", .mode = QBXDurationMode::SingleKey, .hasSave = true}) {}

  static void StartLevel(const std::string& level) { GetInstance().Start(level); }
  static int EndLevel(const std::string& level) { return GetInstance().End(level); }
};

class QBXLevelMiniGameDuration final : public Tracker<QBXLevelMiniGameDuration> {
 public:
  QBXLevelMiniGameDuration()
      : Tracker({.keyData = "qbx_level_mini_game_duration", .mode = QBXDurationMode::SingleKey, .hasSave = true}) {}
};

class QBXTaskQuestDuration final : public Tracker<QBXTaskQuestDuration> {
 public:
  QBXTaskQuestDuration()
      : Tracker({.keyData = "qbx_task_duration", .mode = QBXDurationMode::MultipleKey, .hasSave = true}) {}

  static void StartTask(const std::string& taskname) { GetInstance().Start(taskname); }
  static int GetTaskDuration(const std::string& taskname) { return GetInstance().GetDuration(taskname); }
  static void RemoveTask(const std::string& taskname) { GetInstance().RemoveKey(taskname); }
};

/// For the game's own use.
class DurationWatcher final : public Tracker<DurationWatcher> {
 public:
  DurationWatcher() : Tracker({.keyData = "DurationWatcher", .mode = QBXDurationMode::MultipleKey, .hasSave = true}) {}

  static void StartWatch(const std::string& key) { GetInstance().Start(key); }
  static int StopWatch(const std::string& key) { return GetInstance().End(key); }
};

/// For the game's own use.
class SingleDurationWatcher final : public Tracker<SingleDurationWatcher> {
 public:
  SingleDurationWatcher()
      : Tracker({.keyData = "SingleDurationWatcher", .mode = QBXDurationMode::SingleKey, .hasSave = false}) {}
};

/// The time since the application started or last came back.
class QBXSessionTime final : public Tracker<QBXSessionTime, PauseAccountingDuration> {
 public:
  QBXSessionTime() : Tracker({.keyData = "QBXSessionTime", .mode = QBXDurationMode::SingleKey, .hasSave = false}) {}

  static void Restart();
  /// Ends the session: it does not run again until `Restart`.
  static int GetDuration();
  using Tracker::GetDuration;
  /// True for the first call on this installation.
  static bool IsFirstSessionTime();

  void OnLoadGame() override { Restart(); }
};

/// The time played on this installation.
class QBXTotalTimePlay final : public Tracker<QBXTotalTimePlay, PauseAccountingDuration> {
 public:
  QBXTotalTimePlay() : Tracker({.keyData = "QBXTotalTimePlay", .mode = QBXDurationMode::SingleKey, .hasSave = true}) {}

  static int GetTotalTimePlay();

  int GetDuration(const std::string& key) override;
  void OnLoadGame() override;
};

std::array<QBXDuration*, 7> AllTrackers();

}  // namespace pan::sdk
