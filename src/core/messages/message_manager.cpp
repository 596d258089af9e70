/*
 * Keeps a list of listeners for each message type, and delivers a message by walking a reversed
 * copy of that list while checking each entry against the live one.
 */
#include "core/messages/message_manager.h"

#include "core/find_in.h"

namespace pan {

void MessageManager::AddSubcriber(CookingMessageType type, IMessageHandle& handle) {
  std::vector<Subscriber>& list = subcribers[type];
  // Listeners that have ended are swept out at the next subscription to their type; until then
  // SendMessage skips them.
  std::erase_if(list, [](const Subscriber& subscriber) { return !subscriber.presence; });
  if (!FindIn(list, &Subscriber::handle, &handle)) list.push_back({handle.presence, &handle, nextSerial++});
}

void MessageManager::RemoveSubcriber(CookingMessageType type, IMessageHandle& handle) {
  std::erase_if(subcribers[type], [&](const Subscriber& subscriber) { return subscriber.handle == &handle; });
}

void MessageManager::SendMessage(const Message& message) {
  const std::vector<Subscriber>& current = subcribers[message.type];
  const std::vector<Subscriber> newestFirst(current.rbegin(), current.rend());
  for (const Subscriber& subscriber : newestFirst) {
    // The serial is compared, not the handle: a listener that unsubscribes and subscribes again
    // during the send gets a new serial, and is skipped.
    if (!subscriber.presence || !FindIn(current, &Subscriber::serial, subscriber.serial)) continue;
    Guarded([&] { subscriber.handle->Handle(message); });
  }
}

}  // namespace pan
