/*
 * Runs delayed and repeated calls as jobs stepped once a frame. `After` and `Every` wrap a
 * callback in a job that tests its deadline on each tick; `Update` ticks the running jobs and then
 * erases the ended ones in one sweep.
 */
#include "engine/time/scheduler.h"

#include <optional>

namespace pan {
namespace {

class DelayedCall final : public Job {
 public:
  DelayedCall(const Object& owner, Deadline deadline, std::optional<double> period, std::function<void()> call)
      : owner(owner), deadline(deadline), period(period), call(std::move(call)) {}

 private:
  void Tick() override {
    if (!owner) return Stop();
    if (!deadline.HasPassed()) return;
    if (period) {
      // Moves the old deadline on instead of starting a new one, so lateness does not add up: a 1
      // s period seen at 1.02 s is next due at 2 s.
      deadline.Postpone(*period);
    } else {
      // Ended before the call, so the task no longer reads as running inside the callback.
      Stop();
    }
    call();
  }

  Ref<const Object> owner;
  Deadline deadline;
  std::optional<double> period;
  std::function<void()> call;
};

}  // namespace

Scheduler::~Scheduler() {
  ForEachJob([](Job& job) { job.Stop(); });
}

Task Scheduler::After(const Object& owner, double seconds, std::function<void()> call, Clock clock) {
  return Task(Get().Add(std::make_unique<DelayedCall>(owner, Deadline(seconds, clock), std::nullopt, std::move(call))));
}

Task Scheduler::Every(const Object& owner, double seconds, std::function<void()> call, Clock clock) {
  return Task(Get().Add(std::make_unique<DelayedCall>(owner, Deadline(seconds, clock), seconds, std::move(call))));
}

void Scheduler::Update() {
  bool anyEnded = false;
  // The count is taken first, so jobs added by a tick wait for the next pass.
  for (size_t i = 0, count = jobs.size(); i < count; ++i) {
    Job& job = *jobs[i];
    if (job.running && !Guarded([&] { job.Tick(); })) job.Stop();
    anyEnded |= !job.running;
  }
  if (anyEnded) std::erase_if(jobs, [](const auto& job) { return !job->running; });
}

}  // namespace pan
