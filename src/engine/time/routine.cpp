#include "engine/time/routine.h"

#include <optional>

namespace pan {

/// A started routine together with those it has entered.
class RoutineJob final : public Job {
 public:
  explicit RoutineJob(Routine routine) : root(std::move(routine)), innermost(root.handle) {
    root.handle.promise().job = this;
  }

  void Resume() {
    executing = true;
    innermost.resume();
    executing = false;
    if (const std::exception_ptr failure = root.handle.promise().failure) {
      Guarded([&] { std::rethrow_exception(failure); });
    }
    if (root.handle.done() || !IsRunning()) Stop();
  }

  void Stop() override {
    Job::Stop();
    if (!executing) root.Discard();
  }

  Routine root;
  Routine::Handle innermost;
  Deadline deadline;
  /// Whether `deadline` ends a wait of some length, rather than a frame's.
  bool isTimed = false;
  /// While the routine runs on from a timed wait that has just ended: that wait, where the next one takes up.
  std::optional<Deadline> justEnded;
  std::function<bool()> condition;

 private:
  void Tick() override {
    // The condition is the routine's own code, and may have stopped it.
    if (condition) {
      if (condition() && IsRunning()) Resume();
    } else if (deadline.HasPassed() && IsRunning()) {
      if (isTimed) justEnded = deadline;
      Resume();
      justEnded.reset();
    }
  }

  bool executing = false;
};

void Routine::Discard() {
  if (handle) std::exchange(handle, nullptr).destroy();
}

using Promise = Routine::promise_type;

std::coroutine_handle<> Promise::Enter::await_suspend(Handle outer) const noexcept {
  inner.promise().job = outer.promise().job;
  inner.promise().outer = outer;
  return inner.promise().job->innermost = inner;
}

void Promise::Enter::await_resume() const {
  if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

std::coroutine_handle<> Promise::Leave::await_suspend(Handle self) const noexcept {
  if (!self.promise().outer) return std::noop_coroutine();
  return self.promise().job->innermost = self.promise().outer;
}

Promise::Pause Promise::await_transform(Wait wait) {
  job->condition = nullptr;
  job->deadline = job->justEnded ? job->justEnded->Then(wait.seconds, wait.clock) : Deadline(wait.seconds, wait.clock);
  job->isTimed = wait.seconds > 0;
  return {.ready = false};
}

Promise::Pause Promise::await_transform(const Task& task) {
  return Until([task] { return !task.IsRunning(); });
}

Promise::Pause Promise::Until(std::function<bool()> condition) {
  job->condition = std::move(condition);
  return {.ready = job->IsRunning() && job->condition()};
}

Task RoutineGroup::Start(Routine routine) {
  std::erase_if(tasks, [](const Task& task) { return !task.IsRunning(); });
  RoutineJob& job = Scheduler::Get().Add(std::make_unique<RoutineJob>(std::move(routine)));
  const Task task = tasks.emplace_back(job);
  job.Resume();
  return task;
}

void RoutineGroup::StopAll() {
  for (const Task& task : std::exchange(tasks, {})) task.Stop();
}

}  // namespace pan
