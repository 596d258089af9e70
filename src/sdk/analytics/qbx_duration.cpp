/*
 * Keeps each watch as banked seconds plus the clock reading at which it last started. A pause or
 * quit banks the running part and clears the start, and a resume sets a new one, so the time
 * between is not counted. Only seconds are saved, since the core's clock begins again in each run.
 * PauseAccountingDuration measures announced pauses by the wall clock and keeps them apart until
 * TakePauseTime collects them.
 */
#include "sdk/analytics/qbx_duration.h"

#include "engine/data/preferences.h"
#include "engine/data/record.h"
#include "engine/time/wall_clock.h"
#include "sdk/core/qbx_behaviour.h"
#include "sdk/core/utils.h"

namespace pan::sdk {
namespace {

using Totals = std::map<std::string, int>;

int Now() {
  const auto& core = QBXBehaviour::GetInstance();
  return core ? core->TimeCount() : 0;
}

/// Leaves room to add two of them, whatever a stored total or a changed clock says.
int Bounded(int64_t seconds) { return static_cast<int>(std::clamp<int64_t>(seconds, 0, INT32_MAX / 2)); }

}  // namespace

void QBXDuration::Start(const std::string& key) {
  if (options.mode == QBXDurationMode::SingleKey) watches.clear();
  watches[key] = {.startTime = Now()};
}

int QBXDuration::GetDuration(const std::string& key) {
  const auto found = watches.find(key);
  if (found == watches.end()) return 0;
  const auto& [seconds, startTime] = found->second;
  return Bounded(seconds + (startTime ? Now() - *startTime : 0));
}

int QBXDuration::End(const std::string& key) {
  const int seconds = GetDuration(key);
  RemoveKey(key);
  return seconds;
}

void QBXDuration::AddSeconds(const std::string& key, int seconds) {
  if (Exist(key)) watches.at(key).seconds += seconds;
}

void QBXDuration::OnLoadGame() {
  if (options.hasSave) LoadDataFromCache();
}

void QBXDuration::OnPauseGame(bool pause) { pause ? SaveAllData() : InitStartTime(); }

void QBXDuration::LoadDataFromCache() {
  const std::string saved = StringPref(options.keyData).Get();
  if (saved.empty()) return;
  try {
    // A watch that was started before loading is left alone by try_emplace; a loaded one runs from
    // now.
    for (const auto& [key, seconds] : FromJson<Totals>(saved)) watches.try_emplace(key, Watch{seconds, Now()});
  } catch (const Error& error) {
    LogUtil::LogError("QBXDuration From Cache: {}", error.what());
  }
}

void QBXDuration::InitStartTime() {
  // Expects watches that SaveAllData has banked; on a running one the time since its start would
  // be lost.
  for (auto& [key, watch] : watches) watch.startTime = Now();
}

void QBXDuration::SaveAllData() {
  Totals totals;
  for (auto& [key, watch] : watches) {
    // Read before the watch is overwritten: 40 banked seconds and a start at 100 give 70 at 130. A
    // second call finds the watch held and gets 70 again.
    totals[key] = GetDuration(key);
    watch = {.seconds = totals[key]};
  }
  if (options.hasSave) StringPref(options.keyData).Set(ToJson(totals));
}

void PauseAccountingDuration::MarkPause() {
  isMarkApplicationPause = true;
  // The announcement may come after the pause itself, and then measuring begins at once; otherwise
  // OnPauseGame begins it.
  if (isApplicationPaused) BeginMeasuring();
}

void PauseAccountingDuration::OnApplicationResume() {
  isMarkApplicationPause = false;
  if (!isApplicationPaused) AddMeasuredPause();
}

void PauseAccountingDuration::OnPauseGame(bool pause) {
  isApplicationPaused = pause;
  QBXDuration::OnPauseGame(pause);
  // BeginMeasuring clears the mark, so the resume below adds this pause and a later unannounced
  // one is not measured.
  if (pause && isMarkApplicationPause) BeginMeasuring();
  if (!pause && !isMarkApplicationPause) AddMeasuredPause();
}

// Emptied as it is read, so that no pause is counted twice.
int PauseAccountingDuration::TakePauseTime() { return Bounded(std::exchange(totalPauseTime, 0)); }

void PauseAccountingDuration::BeginMeasuring() {
  timeStartPause = WallClock::UtcNow();
  isMarkApplicationPause = false;
}

void PauseAccountingDuration::AddMeasuredPause() {
  if (!timeStartPause) return;
  totalPauseTime += Bounded((WallClock::UtcNow() - *timeStartPause).ticks / kTicksPerSecond);
  timeStartPause.reset();
}

}  // namespace pan::sdk
