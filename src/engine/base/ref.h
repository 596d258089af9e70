#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace pan {

template <class T>
class Ref;

/// Anything that a `Ref` can point to. Objects and their handles belong to the main thread.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

 protected:
  /// Makes every handle test false ahead of the destructor.
  void Expire() { life->alive = false; }

 private:
  template <class>
  friend class Ref;
  friend class RefBase;

  struct Life {
    int holders = 1;
    bool alive = true;
  };
  Life* life = new Life;
};

/// The part of `Ref` that needs no type, so that a handle to a class that is only declared can be kept and copied.
class RefBase {
 public:
  RefBase() = default;
  RefBase(const RefBase& other) : RefBase(other.object, other.life) {}
  RefBase(RefBase&& other) noexcept
      : object(std::exchange(other.object, nullptr)), life(std::exchange(other.life, nullptr)) {}
  RefBase& operator=(RefBase other) noexcept {
    std::swap(object, other.object);
    std::swap(life, other.life);
    return *this;
  }
  ~RefBase() {
    if (life) Release(life);
  }

  explicit operator bool() const { return life && life->alive; }
  Object* Target() const { return *this ? object : nullptr; }

 protected:
  friend class Object;
  RefBase(Object* object, Object::Life* life) : object(object), life(life) {
    if (life) ++life->holders;
  }
  static void Release(Object::Life* life);
  [[noreturn]] void ThrowDead(const std::type_info& type) const;

  Object* object = nullptr;
  Object::Life* life = nullptr;
};

/// A weak handle: it tests false once its target is gone, and throws if it is used then.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(Mutable(target), target ? Mutable(target)->life : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : RefBase(other) {}

  T* Get() const { return static_cast<T*>(Target()); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) ThrowDead(typeid(T));
    return *static_cast<T*>(object);
  }

  /// The same target as a `U`, or an empty handle when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Target());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Target() == other.Target();
  }
  bool operator==(const Object* other) const { return Target() == other; }

 private:
  static Object* Mutable(const Object* target) { return const_cast<Object*>(target); }
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace pan
