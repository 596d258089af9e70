#pragma once

#include <functional>

#include "engine/time/routine.h"

namespace pan::sdk {

/// Runs a routine again and again, with a pause of real time after each run, so two runs never overlap. A run that
/// throws is logged, and the next one follows as usual.
class ScheduledTaskRunnerService {
 public:
  explicit ScheduledTaskRunnerService(int delayMilliseconds) : delayMilliseconds(delayMilliseconds) {}

  void StartAsync(std::function<Routine()> work) { loop.Start(Loop(std::move(work))); }
  void RequestStop() { loop.StopAll(); }
  /// From the next pause on.
  void SetDelayMiliseconds(int value) { delayMilliseconds = value; }

 private:
  Routine Loop(std::function<Routine()> work);

  int delayMilliseconds;
  RoutineGroup loop;
};

}  // namespace pan::sdk
