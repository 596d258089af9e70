#pragma once

#include <functional>
#include <optional>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/time/routine.h"

/// Inside a component: `HANDLERS(OnClickResume, OnHide)` names the operations that scene files may call. A handler
/// takes nothing, or one number, flag, enumeration or string.
#define HANDLERS(...)                    \
  friend struct ::pan::Reflect;          \
  template <class Self, class Visitor>   \
  void VisitHandlers(Visitor& visit) {   \
    PAN_RESCAN(PAN_HANDLER(__VA_ARGS__)) \
  }
#define PAN_HANDLER(name, ...) \
  visit(#name, &Self::name);   \
  __VA_OPT__(PAN_NEXT_HANDLER PAN_PARENTHESES(__VA_ARGS__))
#define PAN_NEXT_HANDLER() PAN_HANDLER
#define PAN_PARENTHESES ()
#define PAN_RESCAN(...) PAN_RESCAN4(PAN_RESCAN4(PAN_RESCAN4(PAN_RESCAN4(__VA_ARGS__))))
#define PAN_RESCAN4(...) PAN_RESCAN2(PAN_RESCAN2(PAN_RESCAN2(PAN_RESCAN2(__VA_ARGS__))))
#define PAN_RESCAN2(...) PAN_RESCAN1(PAN_RESCAN1(__VA_ARGS__))
#define PAN_RESCAN1(...) __VA_ARGS__

namespace pan {

/// A piece of behaviour on a node. Scene files set the members named in its `FIELDS`, and a copy of its node takes
/// over those and no others. An exception ends only the handler that raised it.
class Component : public Object {
 public:
  ~Component() override;

  Node& node;

  /// A disabled component gets no updates, and does not draw or take taps. Its routines go on.
  void SetEnabled(bool on);
  bool IsEnabled() const { return enabled; }
  bool IsActiveAndEnabled() const { return enabled && node.IsActive(); }

  /// Takes this component off its node at the end of the frame.
  void Remove();

  /// Runs `routine` up to its first wait. It ends when the node is deactivated, and does not begin on an inactive one.
  Task StartRoutine(Routine routine);
  void StopAllRoutines() { routines.StopAll(); }

  /// Calls `call` later, even on an inactive node, unless this component is gone by then.
  Task After(double seconds, std::function<void()> call, Clock clock = Clock::Game) const {
    return Scheduler::After(*this, seconds, std::move(call), clock);
  }
  Task AfterReal(double seconds, std::function<void()> call) const {
    return After(seconds, std::move(call), Clock::Real);
  }

  /// The box of what this component draws on a node without a size, in the node's space.
  virtual std::optional<Rect> ContentBox() const { return std::nullopt; }

 protected:
  Component();

  /// When a scene or template has been read and its fields are bound, but not in its copies. Throw to reject it.
  virtual void OnLoaded() {}
  /// Once, when the node first becomes active.
  virtual void Awake() {}
  /// Each time the component becomes both active and enabled.
  virtual void OnEnable() {}
  /// Once, after the code that enabled it has returned and before its first update.
  virtual void Start() {}
  /// Among components that start together, lower orders start first; equal ones in tree order.
  virtual int StartOrder() const { return 0; }
  virtual void OnDisable() {}
  /// Only if it was woken. Also at exit.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class Lifecycle;
  friend class SceneBuilder;

  /// Every frame, also at time scale 0. A component that does not override these is called once and never again.
  virtual void Update();
  /// After updates, routines and tweens: the place for layout.
  virtual void LateUpdate();

  void WakeIfActive();
  void FollowNode();

  static inline Node* beingAttachedTo = nullptr;

  RoutineGroup routines;
  int updateSlot = -1;
  int lateUpdateSlot = -1;
  bool enabled = true;
  bool awake = false;
  bool live = false;
  bool started = false;
  bool removed = false;
};

/// The `instance` of a controller of which one is in charge. `Awake` claims it; a second copy stands back.
template <class T>
class SingleInstance {
 public:
  static inline Ref<T> instance;

 protected:
  enum class Duplicate { Idle, Destroy };

  /// Returns whether this is the instance.
  bool ClaimInstance(Duplicate duplicate = Duplicate::Destroy) {
    T& self = static_cast<T&>(*this);
    if (!instance || instance->node.IsDoomed()) instance = self;
    if (!IsInstance() && duplicate == Duplicate::Destroy) self.node.Destroy();
    return IsInstance();
  }
  bool IsInstance() const { return instance == static_cast<const T*>(this); }
};

}  // namespace pan
