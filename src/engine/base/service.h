#pragma once

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace pan {

/// Base of a facility that exists once while the application runs and is reached from anywhere with `T::Get()`. Its
/// owner makes and destroys it like any other member, so a test builds only the ones it needs.
template <class T>
class Service {
 public:
  static T& Get() {
    if (!current) ThrowAbout("there is no");
    return static_cast<T&>(*current);
  }
  static T* Find() { return static_cast<T*>(current); }

  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

 protected:
  Service() {
    if (current) ThrowAbout("there is already a");
    current = this;
  }
  ~Service() { current = nullptr; }

 private:
  [[noreturn, gnu::noinline]] static void ThrowAbout(const char* problem) {
    throw Error("{} {}", problem, TypeName(typeid(T)));
  }

  static inline Service* current = nullptr;
};

}  // namespace pan
