#pragma once

#include <map>
#include <vector>

#include "core/keeper.h"
#include "core/messages/message.h"

namespace pan {

/// A listener on the message bus. Its subscriptions end with it at the latest.
class IMessageHandle {
 public:
  virtual ~IMessageHandle() = default;
  virtual void Handle(const Message& message) = 0;

 private:
  friend class MessageManager;
  Object presence;
};

/// The message bus, which carries what happens in the game to the stations, quests and tips that care.
class MessageManager : public Keeper<MessageManager> {
 public:
  /// `MessageManager::Send(msg::OnFoodOrder{.foodId = id, .position = where})`.
  static void Send(const Message& message) { instance->SendMessage(message); }

  /// Subscribing twice changes nothing.
  void AddSubcriber(CookingMessageType type, IMessageHandle& handle);
  void RemoveSubcriber(CookingMessageType type, IMessageHandle& handle);

  /// Calls the listeners at once, the newest first. They may subscribe, unsubscribe and send meanwhile: one that was
  /// added is not called for this message, nor is one that was removed.
  void SendMessage(const Message& message);

 private:
  struct Subscriber {
    Ref<Object> presence;
    IMessageHandle* handle;
    /// Tells a subscription from a later one of the same listener.
    uint64_t serial;
  };

  std::map<CookingMessageType, std::vector<Subscriber>> subcribers;
  uint64_t nextSerial = 0;
};

}  // namespace pan
