#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/ref.h"

namespace pan {

/// An event with any number of listeners, called in the order they connected. A listener may connect, disconnect or
/// throw while the signal is raised without disturbing the others.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  /// Listens for as long as `owner` lives.
  void Connect(const Object& owner, Listener listener) { Add({&owner, true, std::move(listener)}); }

  /// Listens for as long as the signal lives.
  void Connect(Listener listener) { Add({nullptr, false, std::move(listener)}); }

  void Disconnect(const Object& owner) {
    Remove([&](const Slot& slot) { return slot.owner == &owner; });
  }
  void DisconnectAll() {
    Remove([](const Slot&) { return true; });
  }

  bool HasListeners() const { return !slots.empty(); }

  void Emit(Args... args) const {
    const auto snapshot = slots;
    for (const auto& slot : snapshot) {
      if (slot->IsLive()) Guarded([&] { slot->listener(args...); });
    }
  }

 private:
  struct Slot {
    Ref<const Object> owner;
    bool owned;
    Listener listener;
    bool connected = true;

    bool IsLive() const { return connected && (!owned || owner); }
  };

  void Add(Slot slot) {
    Remove([](const Slot& old) { return !old.IsLive(); });
    slots.push_back(std::make_shared<Slot>(std::move(slot)));
  }

  template <class Predicate>
  void Remove(Predicate matches) {
    std::erase_if(slots, [&](const auto& slot) { return !(slot->connected = !matches(*slot)); });
  }

  std::vector<std::shared_ptr<Slot>> slots;
};

}  // namespace pan
