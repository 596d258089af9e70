/*
 * Repeats the caller's work in an endless routine, catching what it throws so that the pause still
 * follows.
 */
#include "sdk/persistence/scheduled_task_runner_service.h"

#include "engine/base/error.h"

namespace pan::sdk {

Routine ScheduledTaskRunnerService::Loop(std::function<Routine()> work) {
  for (;;) {
    try {
      co_await work();
    } catch (...) {
      LogCurrentException();
    }
    // Read after the run, so a delay set by the work itself counts at once: 2000 waits 2.0
    // seconds.
    co_await WaitReal(delayMilliseconds / 1000.0);
  }
}

}  // namespace pan::sdk
