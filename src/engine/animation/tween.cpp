/*
 * Runs each tween as a job on the scheduler and gives callers a light handle for tuning it. A
 * static such as `Move` wraps the value in a maker, which `Begin` hands to a `SettingTween`. Each
 * tick asks `Advance` for the eased progress, builds the setter at the first progress it gets,
 * applies it and then checks for arrival. Chained calls such as `Delayed` or `Loop` go through
 * `With`, which changes the fields of the job that is already queued.
 */
#include "engine/animation/tween.h"

#include <optional>

namespace pan {

/// The timing of a tween.
class TweenJob : public Job {
 public:
  TweenJob(const Object& target, float seconds) : target(target), seconds(seconds > 0 ? seconds : 0) {}

  bool Matches(const Object& object, std::string_view wanted) const {
    return target == &object && (wanted.empty() || key == wanted);
  }

  Ref<const Object> target;
  float seconds;
  /// Negative during the delay.
  float elapsed = 0;
  // Reaches 0 on arrival; a negative count repeats for good.
  int passesLeft = 1;
  Ease ease = Ease::Linear;
  Clock clock = Clock::Game;
  bool bounces = false;
  std::string key;
  std::function<void()> onArrival;

 protected:
  /// Steps the clock. Returns the eased progress, or nothing when the value is not to be touched this frame.
  std::optional<float> Advance() {
    // The setters hold plain references into the target, so a dead one has to end the job before
    // they run.
    if (!target) {
      Stop();
      return std::nullopt;
    }
    // Time that passed before the tween was made does not count, so it never ends early.
    if (Time::Frame() == firstFrame) return std::nullopt;
    elapsed += Time::Delta(clock);
    if (elapsed < 0) return std::nullopt;
    if (elapsed >= seconds) [[unlikely]] {
      EndPass();
    }
    // A tween of 0 seconds takes the first branch, which spares it a division by zero.
    const float t = elapsed >= seconds ? 1 : elapsed / seconds;
    return Eased(ease, backwards ? 1 - t : t);
  }

  void ArriveIfDue() {
    // The setter may itself have stopped the tween, in which case nothing is called.
    if (passesLeft != 0 || !IsRunning()) return;
    Stop();
    if (onArrival) onArrival();
  }

 private:
  void EndPass() {
    // The last pass leaves `elapsed` alone, so `Advance` still sees it as complete. Earlier ones
    // carry the overshoot on: with passes of 1 second, 1.25 becomes 0.25 of the next.
    if (passesLeft > 0 && --passesLeft == 0) return;
    elapsed -= seconds;
    backwards = bounces && !backwards;
  }

  bool backwards = false;
  int64_t firstFrame = Time::Frame();
};

namespace {

/// `makeSetter` runs when the tween begins, notes where the value is, and returns what applies a progress.
template <class Make>
class SettingTween final : public TweenJob {
 public:
  SettingTween(const Object& target, float seconds, Make makeSetter)
      : TweenJob(target, seconds), makeSetter(std::move(makeSetter)) {}

 private:
  void Tick() override {
    const std::optional<float> progress = Advance();
    if (!progress) return;
    // Made this late so that the start value is read after the delay, not when the tween was
    // created.
    if (!setter) setter.emplace(makeSetter());
    (*setter)(*progress);
    ArriveIfDue();
  }

  std::optional<std::invoke_result_t<Make&>> setter;
  Make makeSetter;
};

/// For a value inside the target that `apply` sets.
template <class T, class Apply>
auto Towards(const T& value, T to, Apply apply) {
  // The outer lambda copies the start value when it is called. At progress 1 the inner one sets
  // `to` itself, which `Lerp` might miss by a rounding error.
  return [&value, to, apply] { return [apply, from = value, to](float t) { apply(t == 1 ? to : Lerp(from, to, t)); }; };
}

/// For a plain value inside the target.
template <class T>
auto Towards(T& value, T to) {
  return Towards(value, to, [&value](T now) { value = now; });
}

template <class Visitor>
void ForEachTween(const Object& target, std::string_view key, Visitor visit) {
  Scheduler::Get().ForEachJob([&](Job& job) {
    if (auto* tween = dynamic_cast<TweenJob*>(&job); tween && tween->Matches(target, key)) visit(*tween);
  });
}

}  // namespace

template <class Make>
Tween Tween::Begin(const Object& target, float seconds, Make makeSetter) {
  return Tween(Scheduler::Get().Add(std::make_unique<SettingTween<Make>>(target, seconds, std::move(makeSetter))));
}

template <class Change>
Tween Tween::With(Change change) const {
  if (job) change(static_cast<TweenJob&>(*job));
  return *this;
}

Tween Tween::Move(Node& node, Vec2 to, float seconds) {
  return Begin(node, seconds, Towards(node.position, to, [&node](Vec2 now) { node.SetPosition(now); }));
}
Tween Tween::MoveX(Node& node, float to, float seconds) {
  // The other axis is read afresh in each frame, so a `MoveX` and a `MoveY` can run side by side.
  return Begin(node, seconds, Towards(node.position.x, to, [&node](float x) {
                 node.SetPosition({x, node.position.y});
               }));
}
Tween Tween::MoveY(Node& node, float to, float seconds) {
  return Begin(node, seconds, Towards(node.position.y, to, [&node](float y) {
                 node.SetPosition({node.position.x, y});
               }));
}
Tween Tween::Scale(Node& node, Vec2 to, float seconds) {
  return Begin(node, seconds, Towards(node.scale, to, [&node](Vec2 now) { node.SetScale(now); }));
}
Tween Tween::Rotate(Node& node, float to, float seconds) {
  return Begin(node, seconds, Towards(node.rotation, to, [&node](float now) { node.SetRotation(now); }));
}
Tween Tween::Fade(Node& node, float to, float seconds) { return Begin(node, seconds, Towards(node.alpha, to)); }
Tween Tween::Tint(Node& node, Color to, float seconds) { return Begin(node, seconds, Towards(node.tint, to)); }

Tween Tween::MoveWorld(Node& node, Vec2 to, float seconds) { return Jump(node, to, 0, seconds); }

Tween Tween::Jump(Node& node, Vec2 to, float height, float seconds) {
  return Begin(node, seconds, [&node, to, height] {
    return [&node, from = node.WorldPosition(), to, height](float t) {
      // The parabola is 0 at both ends and peaks halfway: a height of 100 adds 75 at t = 0.25 and
      // 100 at t = 0.5.
      node.SetWorldPosition(Lerp(from, to, t) + Vec2{0, 4 * height * t * (1 - t)});
    };
  });
}

Tween Tween::Curve(Node& node, Vec2 control, Vec2 to, float seconds) {
  return Begin(node, seconds, [&node, control, to] {
    return [&node, from = node.WorldPosition(), control, to](float t) {
      node.SetWorldPosition(Bezier(from, control, to, t));
    };
  });
}

Tween Tween::Value(const Object& target, float from, float to, float seconds, std::function<void(float)> apply) {
  return Begin(target, seconds, [from, to, apply = std::move(apply)] {
    // `apply` is borrowed from the maker, which the job keeps as long as the setter.
    return [from, to, &apply](float t) { apply(t == 1 ? to : Lerp(from, to, t)); };
  });
}

void Tween::Kill(const Object& target, std::string_view key) {
  ForEachTween(target, key, [](TweenJob& tween) { tween.Stop(); });
}

bool Tween::IsTweening(const Object& target, std::string_view key) {
  bool found = false;
  ForEachTween(target, key, [&](TweenJob&) { found = true; });
  return found;
}

Tween Tween::Eased(Ease ease) const {
  return With([&](TweenJob& tween) { tween.ease = ease; });
}

Tween Tween::On(Clock clock) const {
  return With([&](TweenJob& tween) { tween.clock = clock; });
}

Tween Tween::Delayed(float seconds) const {
  // After a delay of 0.5, frames of 0.2 give -0.3, -0.1 and 0.1, so the surplus counts towards the
  // first pass.
  return With([&](TweenJob& tween) { tween.elapsed = -std::max(seconds, 0.f); });
}

Tween Tween::Keyed(std::string key) const {
  return With([&](TweenJob& tween) {
    // Killing comes before naming, or the tween would match the key and stop itself. An empty key
    // would match every tween of the target.
    if (tween.target && !key.empty()) Kill(*tween.target, key);
    tween.key = std::move(key);
  });
}

Tween Tween::Loop(int times) const {
  return With([&](TweenJob& tween) { tween.passesLeft = times > 0 ? times : kForever; });
}

Tween Tween::PingPong(int times) const {
  // Each way is a pass, so 3 round trips are 6 passes. `kForever` becomes -2, which `Loop` turns
  // back into `kForever`.
  return Loop(2 * times).With([](TweenJob& tween) { tween.bounces = true; });
}

Tween Tween::Then(std::function<void()> call) const {
  return With([&](TweenJob& tween) { tween.onArrival = std::move(call); });
}

}  // namespace pan
