#pragma once

#include <functional>

#include "core/messages/message_manager.h"

namespace pan {

/// Listens to one type of message for as long as it lives.
class Listener final : public IMessageHandle {
 public:
  Listener(CookingMessageType type, std::function<void(const Message&)> onMessage) : onMessage(std::move(onMessage)) {
    MessageManager::instance->AddSubcriber(type, *this);
  }
  void Handle(const Message& message) override { onMessage(message); }

 private:
  std::function<void(const Message&)> onMessage;
};

}  // namespace pan
