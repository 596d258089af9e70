#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/service.h"
#include "engine/time/time.h"

namespace pan {

/// Work that goes on over frames: a routine, a delayed call or a tween.
class Job : public Object {
 public:
  bool IsRunning() const { return running; }
  virtual void Stop() { running = false; }

 private:
  friend class Scheduler;
  virtual void Tick() = 0;

  bool running = true;
};

/// A handle to a job, harmless when empty or when the job has ended. A routine can `co_await` it.
class Task {
 public:
  Task() = default;
  explicit Task(Job& job) : job(job) {}

  bool IsRunning() const { return job && job->IsRunning(); }
  void Stop() const {
    if (job) job->Stop();
  }

 protected:
  Ref<Job> job;
};

/// Steps every job once a frame, oldest first. A job added during a frame's pass waits for the next.
class Scheduler : public Service<Scheduler> {
 public:
  ~Scheduler();

  template <class T>
  T& Add(std::unique_ptr<T> job) {
    T& added = *job;
    jobs.push_back(std::move(job));
    return added;
  }

  /// Calls `call` once, after at least `seconds`, unless `owner` is gone by then.
  static Task After(const Object& owner, double seconds, std::function<void()> call, Clock clock = Clock::Game);
  /// Calls `call` every `seconds` until it is stopped or `owner` is gone.
  static Task Every(const Object& owner, double seconds, std::function<void()> call, Clock clock = Clock::Game);

  void Update();

  template <class Visitor>
  void ForEachJob(Visitor visit) {
    for (size_t i = 0; i < jobs.size(); ++i) {
      if (jobs[i] && jobs[i]->IsRunning()) visit(*jobs[i]);
    }
  }

 private:
  std::vector<std::unique_ptr<Job>> jobs;
};

/// The moment at which a wait ends: never before its time, and never in the frame in which it began.
class Deadline {
 public:
  Deadline() = default;
  Deadline(double seconds, Clock clock) : Deadline(Time::TicksNow(clock), seconds, clock) {}

  /// The wait that follows this one without a break: it counts from this one's end, not from the frame that saw it,
  /// so that a story told in waits keeps its beat however the frames fall.
  Deadline Then(double seconds, Clock next) const {
    return next == clock ? Deadline(at, seconds, clock) : Deadline(seconds, next);
  }

  bool HasPassed() const { return Time::TicksNow(clock) >= at && Time::Frame() > frame; }
  void Postpone(double seconds) { at += Time::ToTicks(seconds); }

 private:
  Deadline(Ticks from, double seconds, Clock clock)
      : at(from + Time::ToTicks(seconds)), frame(Time::Frame()), clock(clock) {}

  Ticks at = 0;
  int64_t frame = -1;
  Clock clock = Clock::Game;
};

}  // namespace pan
