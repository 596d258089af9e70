#pragma once

#include <functional>
#include <map>
#include <typeinfo>

#include "engine/scene/binding.h"

/// In a component's .cpp file: makes it an element of scene files. `Base` is its nearest registered base class, whose
/// fields and handlers it inherits. Base classes with fields or handlers are registered too, even abstract ones.
#define REGISTER_COMPONENT(Type, Base) \
  [[maybe_unused]] static const bool kRegistered##Type = ::pan::ComponentType::Register<Type, Base>(#Type)

namespace pan {

struct Handler {
  std::function<void(Component&, std::string_view argument)> call;
  /// Throws on a bad argument. Null when the handler takes none.
  void (*checkArgument)(std::string_view) = nullptr;
};

/// What scene files and templates know about one class of component.
class ComponentType {
 public:
  using Handlers = std::map<std::string_view, Handler, std::less<>>;

  static const ComponentType* Find(std::string_view name);
  /// Throws when the component's class is not registered.
  static const ComponentType& Of(const Component& component);

  FieldList FieldsOf(Component& component) const;
  const Handler* FindHandler(Component& component, std::string_view name) const;
  /// Whether this class or one of its bases has that name.
  bool Is(std::string_view typeName) const { return name == typeName || (Base() && Base()->Is(typeName)); }

  template <class T, class Base>
  static bool Register(std::string_view name) {
    static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<Component, Base>);
    ComponentType& type = Add(name, typeid(T), typeid(Base));
    if constexpr (std::is_default_constructible_v<T>) type.create = []() -> Component* { return new T; };
    if constexpr (Reflect::HasOwnFields<T>()) {
      type.listFields = [](Component& self, FieldList& list) { binding::ListFields(static_cast<T&>(self), list); };
    }
    if constexpr (Reflect::HasOwnHandlers<T>()) {
      type.listHandlers = [](Component& self, Handlers& handlers) {
        Reflect::Handlers(static_cast<T&>(self), HandlerLister<T>{handlers});
      };
    }
    return true;
  }

  std::string_view name;
  /// Null for a class that only serves as a base.
  Component* (*create)() = nullptr;

 private:
  template <class T>
  struct HandlerLister {
    template <class Result, class Owner>
    void operator()(std::string_view name, Result (Owner::*member)()) const {
      handlers[name].call = [member](Component& self, std::string_view) { (static_cast<T&>(self).*member)(); };
    }
    template <class Result, class Owner>
    void operator()(std::string_view name, Result (Owner::*member)() const) const {
      handlers[name].call = [member](Component& self, std::string_view) { (static_cast<T&>(self).*member)(); };
    }
    template <class Result, class Owner, class Parameter, class Plain = std::remove_cvref_t<Parameter>>
    requires(!std::is_base_of_v<Object, std::remove_pointer_t<Plain>> && !std::is_base_of_v<RefBase, Plain>) void
    operator()(std::string_view name, Result (Owner::*member)(Parameter)) const {
      handlers[name] = {.call =
                            [member](Component& self, std::string_view argument) {
                              (static_cast<T&>(self).*member)(binding::ParsePlain<Plain>(argument));
                            },
                        .checkArgument = [](std::string_view argument) { binding::ParsePlain<Plain>(argument); }};
    }
    Handlers& handlers;
  };

  static ComponentType& Add(std::string_view name, const std::type_info& type, const std::type_info& base);
  const ComponentType* Base() const;

  const std::type_info* base = nullptr;
  void (*listFields)(Component&, FieldList&) = nullptr;
  void (*listHandlers)(Component&, Handlers&) = nullptr;
  mutable Handlers handlers;
};

}  // namespace pan
