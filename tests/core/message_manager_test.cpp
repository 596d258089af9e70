/*
 * Checks whom the message bus calls, and in what order, when a listener changes the list during a
 * delivery.
 */
#include <gmock/gmock.h>

#include "support/game.h"
#include "support/listener.h"

namespace pan {
namespace {

constexpr auto kType = CookingMessageType::OnGameEnd;

using MessageManagerTest = GameTest;

TEST_F(MessageManagerTest, DeliversNewestFirstWhateverTheListenersDoMeanwhile) {
  MessageManager& bus = *MessageManager::instance;
  std::string heard;
  const auto note = [&](char name) { return [&heard, name](const Message&) { heard += name; }; };
  Listener a(kType, note('a'));
  Listener removed(kType, note('r'));
  auto destroyed = std::make_unique<Listener>(kType, note('d'));
  Listener added(CookingMessageType::OnFoodServed, note('n'));
  Listener meddler(kType, [&](const Message&) {
    heard += 'm';
    bus.RemoveSubcriber(kType, meddler);
    bus.RemoveSubcriber(kType, removed);
    destroyed.reset();
    bus.AddSubcriber(kType, added);
  });
  Listener z(kType, note('z'));
  // Already on the list since its construction, a neither moves nor is heard twice.
  bus.AddSubcriber(kType, a);

  // The list is a, r, d, m, z. After z, m takes out itself, r and d and adds n, which is first
  // heard at the next send.
  MessageManager::Send(msg::OnGameEnd{});
  EXPECT_EQ(std::exchange(heard, ""), "zma");
  MessageManager::Send(msg::OnGameEnd{});
  EXPECT_EQ(heard, "nza");
}

}  // namespace
}  // namespace pan
