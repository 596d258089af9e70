#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/time/date_time.h"

namespace pan::sdk {

enum class QBXDurationMode { MultipleKey = 1, SingleKey };

/// Named stopwatches that count the core's whole seconds, stand still while the application is paused, and can go on
/// in the next run.
class QBXDuration {
 public:
  struct Options {
    /// The preference that holds the totals.
    const char* keyData;
    /// With `SingleKey`, starting a watch discards the others.
    QBXDurationMode mode;
    bool hasSave;
  };

  explicit QBXDuration(Options options) : options(options) {}
  virtual ~QBXDuration() = default;

  /// From 0, even if it was running.
  void Start(const std::string& key);
  /// 0 for a watch that was never started.
  virtual int GetDuration(const std::string& key);
  /// Reads the watch and forgets it.
  int End(const std::string& key);
  void RemoveKey(const std::string& key) { watches.erase(key); }
  bool Exist(const std::string& key) const { return watches.contains(key); }

  virtual void OnLoadGame();
  virtual void OnPauseGame(bool pause);
  void OnQuitGame() { SaveAllData(); }

 protected:
  void AddSeconds(const std::string& key, int seconds);

 private:
  struct Watch {
    int64_t seconds = 0;
    /// The clock at the last start; nothing while the watch is held.
    std::optional<int> startTime;
  };

  void LoadDataFromCache();
  void InitStartTime();
  void SaveAllData();

  Options options;
  std::map<std::string, Watch> watches;
};

/// A tracker that counts a pause as play when the game announced it, as it does before a full-screen ad.
class PauseAccountingDuration : public QBXDuration {
 public:
  using QBXDuration::QBXDuration;

  void MarkPause();
  /// The ad is over, whether or not it paused the application.
  void OnApplicationResume();
  void OnPauseGame(bool pause) override;

 protected:
  /// The seconds of announced pauses since the last call.
  int TakePauseTime();

 private:
  void BeginMeasuring();
  void AddMeasuredPause();

  bool isApplicationPaused = false;
  bool isMarkApplicationPause = false;
  std::optional<DateTime> timeStartPause;
  int64_t totalPauseTime = 0;
};

}  // namespace pan::sdk
