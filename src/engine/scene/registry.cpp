/*
 * Maps component types to their descriptions, by C++ type and by name. `Add` fills both maps, and
 * field and handler lookups then climb from a type to its registered bases.
 */
#include "engine/scene/registry.h"

#include <typeindex>
#include <unordered_map>

namespace pan {
namespace {

struct Registry {
  std::unordered_map<std::type_index, ComponentType> byType;
  // Points into `byType`, whose elements stay put when the map grows. The keys are views, so the
  // names must outlive the registry.
  std::unordered_map<std::string_view, const ComponentType*> byName;
};

// Filled while the program starts, in no particular order.
Registry& TheRegistry() {
  // Built on first use, so registration during start-up finds it ready whichever source file comes
  // first.
  static Registry registry;
  return registry;
}

const ComponentType& Registered(const std::type_info& type) {
  const auto found = TheRegistry().byType.find(type);
  if (found == TheRegistry().byType.end()) throw Error("{} needs REGISTER_COMPONENT", TypeName(type));
  return found->second;
}

}  // namespace

ComponentType& ComponentType::Add(std::string_view name, const std::type_info& type, const std::type_info& base) {
  ComponentType& added = TheRegistry().byType[type];
  added.name = name;
  // Null ends the climb at types directly below Component.
  added.base = base == typeid(Component) ? nullptr : &base;
  if (!TheRegistry().byName.emplace(name, &added).second) throw Error("two components are called {}", name);
  return added;
}

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto found = TheRegistry().byName.find(name);
  return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const ComponentType& ComponentType::Of(const Component& component) { return Registered(typeid(component)); }

const ComponentType* ComponentType::Base() const { return base ? &Registered(*base) : nullptr; }

FieldList ComponentType::FieldsOf(Component& component) const {
  FieldList list;
  for (const ComponentType* type = this; type; type = type->Base()) {
    if (type->listFields) type->listFields(component, list);
  }
  return list;
}

const Handler* ComponentType::FindHandler(Component& component, std::string_view handlerName) const {
  // The list is filled on first lookup. A type's own handler hides one of the same name in its
  // base.
  if (listHandlers && handlers.empty()) listHandlers(component, handlers);
  if (const auto found = handlers.find(handlerName); found != handlers.end()) return &found->second;
  return Base() ? Base()->FindHandler(component, handlerName) : nullptr;
}

}  // namespace pan
