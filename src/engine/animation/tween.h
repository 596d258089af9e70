#pragma once

#include <functional>
#include <string>

#include "engine/animation/ease.h"
#include "engine/scene/node.h"
#include "engine/time/scheduler.h"

namespace pan {

class TweenJob;

/// A value on its way to a goal, from wherever it is when the tween (after any delay) begins. A tween runs from the
/// next frame on, dies with its target, and can be awaited; by default it is linear and follows game time.
class Tween : public Task {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  /// To a `position`.
  static Tween Move(Node& node, Vec2 to, float seconds);
  static Tween MoveX(Node& node, float to, float seconds);
  static Tween MoveY(Node& node, float to, float seconds);
  static Tween MoveWorld(Node& node, Vec2 to, float seconds);
  /// To a world position, in one arc `height` high.
  static Tween Jump(Node& node, Vec2 to, float height, float seconds);
  /// To a world position, along a curve that bulges towards `control`.
  static Tween Curve(Node& node, Vec2 control, Vec2 to, float seconds);
  static Tween Scale(Node& node, Vec2 to, float seconds);
  static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec2::All(to), seconds); }
  static Tween Rotate(Node& node, float degrees, float seconds);
  static Tween Fade(Node& node, float alpha, float seconds);
  static Tween Tint(Node& node, Color to, float seconds);
  /// Calls `apply` with values from `from` to `to`, for as long as `target` lives.
  static Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> apply);

  /// Stops the tweens of `target`, or only those with that key, where they are and without calling back.
  static void Kill(const Object& target, std::string_view key = {});
  static bool IsTweening(const Object& target, std::string_view key = {});

  Tween Eased(Ease ease) const;
  Tween On(Clock clock) const;
  Tween Delayed(float seconds) const;
  /// Replaces any other tween of the same target with that key.
  Tween Keyed(std::string key) const;
  /// Plays that many times, each from the start.
  Tween Loop(int times = kForever) const;
  /// Goes there and back that many times; each way takes the tween's time.
  Tween PingPong(int times = kForever) const;
  /// Called on arrival, but not when the tween is stopped.
  Tween Then(std::function<void()> call) const;

 private:
  template <class Make>
  static Tween Begin(const Object& target, float seconds, Make makeSetter);
  template <class Change>
  Tween With(Change change) const;

  explicit Tween(Job& job) : Task(job) {}
};

}  // namespace pan
