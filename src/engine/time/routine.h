#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/time/scheduler.h"

namespace pan {

/// `co_await Wait(1.5)`: seconds of game time. Zero or less waits one frame. A wait that a routine begins as soon as
/// its last timed wait has ended counts from that end, so `Wait(0.3)` then `Wait(0.35)` take 0.65 s to the tick, with
/// no frame lost between them.
struct Wait {
  explicit Wait(double seconds, Clock clock = Clock::Game) : seconds(seconds), clock(clock) {}
  double seconds;
  Clock clock;
};
inline Wait WaitReal(double seconds) { return Wait(seconds, Clock::Real); }
inline Wait NextFrame() { return WaitReal(0); }

/// `co_await WaitUntil([&] { return isReady; })`: tested at once, then once a frame.
template <class Condition>
struct WaitUntil {
  // GCC 12 destroys a lambda's captures twice when the lambda is a temporary of a co_await expression.
  static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");
  explicit WaitUntil(Condition condition) : condition(condition) {}
  Condition condition;
};

class RoutineJob;

/// A story told over frames. It does nothing until a component starts it (`StartRoutine`) or another routine awaits
/// it. A routine outlives the call that made it, so it takes its parameters by value.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  ~Routine() { Discard(); }

 private:
  friend class RoutineJob;
  explicit Routine(Handle handle) : handle(handle) {}
  void Discard();

  Handle handle;
};

class Routine::promise_type {
 public:
  /// Hands control to the frame loop, unless what is awaited has already happened.
  struct Pause {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };
  /// Runs a nested routine, and passes its exception on.
  struct Enter {
    Handle inner;
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle outer) const noexcept;
    void await_resume() const;
  };
  /// Returns to the routine that awaited this one, if any.
  struct Leave {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) const noexcept;
    void await_resume() const noexcept {}
  };

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  Leave final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  Pause await_transform(Wait wait);
  Pause await_transform(const Task& task);
  template <class Condition>
  Pause await_transform(const WaitUntil<Condition>& wait) {
    return Until(wait.condition);
  }
  Enter await_transform(Routine&& inner) { return {inner.handle}; }

 private:
  friend class RoutineJob;
  Pause Until(std::function<bool()> condition);

  RoutineJob* job = nullptr;
  Handle outer;
  std::exception_ptr failure;
};

/// The running routines of one owner.
class RoutineGroup {
 public:
  RoutineGroup() = default;
  RoutineGroup(const RoutineGroup&) = delete;
  ~RoutineGroup() { StopAll(); }

  /// Runs `routine` up to its first wait before returning.
  Task Start(Routine routine);
  /// A routine that is executing, the caller included, finishes its step.
  void StopAll();

 private:
  std::vector<Task> tasks;
};

}  // namespace pan
