#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace pan {

struct Handler;

/// One handler of one component, as a scene file names it: `OnHide`, `OnClickTab(2)` or `#Shop:OnHide`.
struct HandlerCall {
  Ref<Component> target;
  const Handler* handler = nullptr;
  std::optional<std::string> argument;

  /// Finds the handler on `from` or the nearest node above it. Throws when there is none, or its argument is wrong.
  static HandlerCall Find(const Node& from, std::string_view text, bool eventHasValue);

  /// Without an argument of its own, the call passes on the event's value.
  void operator()(std::string_view eventValue = {}) const;
};

/// A signal that scene files can wire as well as code. Their handlers come first.
template <class... Args>
class Event : public Signal<Args...> {
 public:
  static constexpr bool kHasValue = sizeof...(Args) == 1 && (fmt::is_formattable<Args>::value && ...);

  void Emit(Args... args) const {
    for (const HandlerCall& call : std::vector(calls)) {
      if constexpr (kHasValue) {
        call(fmt::to_string(args...));
      } else {
        call();
      }
    }
    Signal<Args...>::Emit(args...);
  }

  bool HasListeners() const { return !calls.empty() || Signal<Args...>::HasListeners(); }

  std::vector<HandlerCall> calls;
};

}  // namespace pan
