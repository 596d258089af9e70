#pragma once

#include <optional>
#include <vector>

#include "engine/base/service.h"
#include "engine/input/pointer_target.h"

namespace pan {

/// Hands pointers, the wheel and the keyboard to their targets, and remembers what happened in this frame.
class Input : public Service<Input> {
 public:
  /// Queues an event for the next `Update`.
  void Push(const InputEvent& event) { queue.push_back(event); }
  /// Once a frame, before the updates.
  void Update();

  /// Whether a finger went down in this frame, on whatever.
  static bool PointerWentDown() { return Get().frame.pointerWentDown; }
  static bool PointerWentUp() { return Get().frame.pointerWentUp; }
  static bool IsPointerHeld() { return !Get().presses.empty(); }
  /// Where a pointer last was, in the world.
  static Vec2 PointerPosition() { return Get().position; }

  static bool KeyWentDown(Key key) { return Get().frame.keysDown & Bit(key); }
  static bool KeyWentUp(Key key) { return Get().frame.keysUp & Bit(key); }
  /// Whether that letter was typed in this frame, in either case, while no target had the keyboard.
  static bool WasTyped(std::string_view letter) { return EqualsIgnoringCase(Get().frame.typed, letter); }
  /// The back key acts on release.
  static bool BackReleased() { return KeyWentUp(Key::Back); }

  /// For as long as `owner` is active, the back key calls `handler` and nobody else sees it. The latest owner wins.
  static void InterceptBack(const Component& owner, std::function<void()> handler);

  /// While off, a finger that comes down beside another is ignored.
  static void SetMultiTouch(bool on) { Get().multiTouch = on; }
  static bool IsMultiTouch() { return Get().multiTouch; }

  /// Gives `target` the keyboard, until a finger goes down elsewhere. Null takes it away.
  static void Focus(Ref<PointerTarget> target);
  static Ref<PointerTarget> Focused() { return Get().focused; }

  /// The target that stops a tap at this point of the world, whether or not it would act.
  static Ref<PointerTarget> TargetAt(Vec2 world);

  struct Reachable {
    Ref<PointerTarget> target;
    /// In the world: a point at which a tap reaches it, and the box of what screen and masks leave of it.
    Vec2 point;
    Rect rect;
  };
  /// Each target that a tap would reach and that would act on it, topmost first and one for each node.
  static std::vector<Reachable> ReachableTargets();

 private:
  using Targets = std::vector<Ref<PointerTarget>>;

  struct Press {
    Pointer pointer;
    Ref<Node> node;
    /// Those that heard the down and are owed an up.
    Targets pressed;
    Ref<PointerTarget> dragged;
  };

  struct FrameState {
    bool pointerWentDown = false;
    bool pointerWentUp = false;
    unsigned keysDown = 0;
    unsigned keysUp = 0;
    std::string typed;
  };

  struct BackInterceptor {
    Ref<const Component> owner;
    std::function<void()> handler;
  };

  static constexpr unsigned Bit(Key key) { return 1u << static_cast<int>(key); }

  void Handle(const PointerEvent& event);
  void Handle(const WheelEvent& event);
  void Handle(const KeyEvent& event);
  void Handle(const TextEvent& event);
  void Handle(const PauseEvent& event);
  void Handle(const ResizeEvent&) {}
  void Handle(const QuitEvent&) {}

  void Down(int finger);
  void Move(Press& press);
  void Up(int finger);
  std::optional<Press> TakePress(int finger);
  static void Release(const Press& press);
  static void Tell(const Targets& targets, void (PointerTarget::*hook)(const Pointer&), const Pointer& pointer);

  std::vector<InputEvent> queue;
  std::vector<Press> presses;
  std::vector<BackInterceptor> backInterceptors;
  FrameState frame;
  Vec2 position;
  Ref<PointerTarget> focused;
  bool multiTouch = true;
};

}  // namespace pan
