#pragma once

#include <functional>
#include <utility>

namespace pan {

/// Puts every `PerRun` back to its first value. The tests and the lab start the game many times in one process.
void ResetPerRunValues();
void OnPerRunReset(std::function<void()> reset);

/// A static variable that starts afresh with each run of the application: `static inline PerRun<bool> canBack{true};`.
/// Every mutable static other than a `Ref` is one.
template <class T>
class PerRun {
 public:
  PerRun() : value() {
    OnPerRunReset([this] { value = T(); });
  }
  explicit PerRun(const T& first) : value(first) {
    OnPerRunReset([this, first] { value = first; });
  }
  PerRun(const PerRun&) = delete;

  PerRun& operator=(T other) {
    value = std::move(other);
    return *this;
  }
  operator const T&() const { return value; }
  T& operator*() { return value; }
  T* operator->() { return &value; }

 private:
  T value;
};

}  // namespace pan
