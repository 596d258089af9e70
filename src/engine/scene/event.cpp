/*
 * Finds the handler that a text names on a node or the nearest one above, checks its argument
 * while binding, and later calls it on the component found.
 */
#include "engine/scene/event.h"

#include "engine/scene/registry.h"

namespace pan {

HandlerCall HandlerCall::Find(const Node& from, std::string_view text, bool eventHasValue) {
  HandlerCall call;
  const std::string_view name = text.substr(0, text.find('('));
  if (name != text) {
    if (!text.ends_with(')')) throw Error("\"{}\" lacks its closing bracket", text);
    // For "OnClickTab(2)" the name has 10 characters of 13, so 13 - 10 - 2 = 1 character is taken
    // from position 11.
    call.argument = text.substr(name.size() + 1, text.size() - name.size() - 2);
  }
  for (const Node* node = &from; node; node = node->Parent().Get()) {
    for (const auto& component : node->Components()) {
      call.target = *component;
      call.handler = ComponentType::Of(*component).FindHandler(*component, name);
      if (!call.handler) continue;
      const auto check = call.handler->checkArgument;
      if (call.argument && !check) throw Error("the handler {} takes no argument", name);
      if (!call.argument && check && !eventHasValue) throw Error("the handler {} needs an argument", name);
      if (call.argument) check(*call.argument);
      return call;
    }
  }
  throw Error("no component on or above \"{}\" has the handler {}", from.Path(), name);
}

void HandlerCall::operator()(std::string_view eventValue) const {
  // A call whose target is gone does nothing, and an exception stays inside this one handler.
  if (target) Guarded([&] { handler->call(*target, argument ? *argument : eventValue); });
}

}  // namespace pan
