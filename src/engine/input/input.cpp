/*
 * Turns queued events into hook calls on pointer targets, once per `Update`. A finger that goes
 * down becomes a `Press` holding the targets it hit; a move may hand that press to one dragging
 * target, and the lift ends it with an up and perhaps a click. Hits are tested afresh at the down
 * and at the lift, since hooks may change the tree in between. Keys and text go to the focused
 * target, while `frame` holds what the static queries report until the next `Update`.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/input/hit_test.h"
#include "engine/scene/screen.h"

namespace pan {
namespace {

/// The targets on `from` and above it that can act, nearest first.
std::vector<Ref<PointerTarget>> TargetsUpwards(Ref<Node> from) {
  std::vector<Ref<PointerTarget>> targets;
  for (Ref<Node> node = from; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      auto* target = dynamic_cast<PointerTarget*>(component.get());
      if (target && target->IsActiveAndEnabled() && target->IsInteractable()) targets.emplace_back(target);
    }
  }
  return targets;
}

bool Contains(const std::vector<Ref<PointerTarget>>& targets, const Ref<PointerTarget>& target) {
  return std::find(targets.begin(), targets.end(), target) != targets.end();
}

}  // namespace

// The queue is swapped out before the loop, so an event that a hook pushes waits for the next
// `Update`.
void Input::Update() {
  frame = {};
  for (const InputEvent& event : std::exchange(queue, {})) {
    Guarded([&] { std::visit([this](const auto& which) { Handle(which); }, event); });
  }
}

void Input::Focus(Ref<PointerTarget> target) {
  // The new target is in place before the old one hears of its loss, so `Focused` called from
  // `OnFocusLost` gives the successor.
  const Ref<PointerTarget> former = std::exchange(Get().focused, target);
  if (former && former != target) former->OnFocusLost();
}

Ref<PointerTarget> Input::TargetAt(Vec2 world) {
  const Targets hits = HitTest().At(world);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Input::Reachable> Input::ReachableTargets() {
  const HitTest hitTest;
  std::vector<Reachable> reachable;
  for (const HitTest::Entry& entry : hitTest.Entries()) {
    if (!entry.target->ActsOnTap()) continue;
    // Targets that share a node are neighbours in the entries, so a look at the last one found is
    // enough.
    if (!reachable.empty() && &reachable.back().target->node == &entry.target->node) continue;
    if (const auto point = hitTest.PointOn(entry)) reachable.push_back({entry.target, *point, entry.VisibleRect()});
  }
  return reachable;
}

void Input::Handle(const PointerEvent& event) {
  position = Screen::ToWorld(event.pixel);
  if (event.phase == PointerEvent::Phase::Down) return Down(event.finger);
  // A lift at a new place counts as a move first, so a drag gets its last step before `Up` ends
  // it.
  for (Press& press : presses) {
    if (press.pointer.finger == event.finger && press.pointer.position != position) Move(press);
  }
  if (event.phase == PointerEvent::Phase::Up) Up(event.finger);
}

void Input::Handle(const WheelEvent& event) {
  const Ref<PointerTarget> under = TargetAt(Screen::ToWorld(event.pixel));
  if (!under) return;
  for (const auto& target : TargetsUpwards(under->node)) {
    if (target->OnWheel(event.turn)) return;
  }
}

void Input::InterceptBack(const Component& owner, std::function<void()> handler) {
  Get().backInterceptors.push_back({owner, std::move(handler)});
}

void Input::Handle(const KeyEvent& event) {
  std::erase_if(backInterceptors, [](const auto& each) { return !each.owner || !each.owner->IsActiveAndEnabled(); });
  if (event.key == Key::Back && !backInterceptors.empty()) {
    // Copied, because the handler may itself call `InterceptBack` and reallocate the list. Press
    // and release are both kept from `frame` and from the focused target.
    const std::function<void()> handler = backInterceptors.back().handler;
    if (!event.down) handler();
    return;
  }
  (event.down ? frame.keysDown : frame.keysUp) |= Bit(event.key);
  if (event.down && focused) focused->OnKey(event.key);
}

void Input::Handle(const TextEvent& event) {
  if (focused) return focused->OnText(event.text);
  frame.typed = event.text;
}

void Input::Handle(const PauseEvent&) {
  // The fingers will lift where we cannot see them.
  for (const Press& press : std::exchange(presses, {})) Release(press);
}

void Input::Down(int finger) {
  // A repeated down for one finger closes its old press first, so that those targets still get
  // their up.
  if (const auto lost = TakePress(finger)) Release(*lost);
  if (!multiTouch && !presses.empty()) return;
  frame.pointerWentDown = true;

  Targets hits = HitTest().At(position);
  // Taken before the targets that are not interactable are dropped: a disabled button still blocks
  // what lies behind it, yet a list above it in the tree can take the drag.
  const Ref<Node> node = hits.empty() ? nullptr : &hits.front()->node;
  std::erase_if(hits, [](const auto& target) { return !target->IsInteractable(); });
  const Pointer pointer{.position = position, .downAt = position, .finger = finger};
  presses.push_back({.pointer = pointer, .node = node, .pressed = hits, .dragged = nullptr});

  // Comes before `OnPointerDown`, so that a target which asks for the keyboard in that hook keeps
  // it.
  if (!Contains(hits, focused)) Focus(nullptr);
  if (!node) return;
  for (const auto& above : TargetsUpwards(node->Parent())) above->OnPointerDownWithin();
  Tell(hits, &PointerTarget::OnPointerDown, pointer);
}

void Input::Move(Press& press) {
  press.pointer.position = position;
  if (!press.dragged) {
    const Targets candidates = TargetsUpwards(press.node);
    const auto taker = std::ranges::find_if(candidates, [&](const auto& one) { return one->TakesDrag(press.pointer); });
    if (taker == candidates.end()) return Tell(press.pressed, &PointerTarget::OnPointerMove, press.pointer);
    press.dragged = *taker;
    // Emptying `pressed` sends the up early, and it also rules out a click, because `Up` only
    // clicks what is still listed there.
    Tell(std::exchange(press.pressed, {}), &PointerTarget::OnPointerUp, press.pointer);
    Tell({press.dragged}, &PointerTarget::OnDragBegin, press.pointer);
  }
  Tell({press.dragged}, &PointerTarget::OnDrag, press.pointer);
}

void Input::Up(int finger) {
  const auto press = TakePress(finger);
  if (!press) return;
  frame.pointerWentUp = true;
  // Tested before `Release`, as the hooks for the up may move or remove nodes.
  Targets clicked = press->pressed.empty() ? Targets{} : HitTest().At(position);
  std::erase_if(clicked, [&](const auto& one) { return !Contains(press->pressed, one) || !one->IsInteractable(); });
  Release(*press);
  Tell(clicked, &PointerTarget::OnPointerClick, press->pointer);
}

std::optional<Input::Press> Input::TakePress(int finger) {
  const auto found = std::ranges::find(presses, finger, [](const Press& press) { return press.pointer.finger; });
  if (found == presses.end()) return std::nullopt;
  Press press = std::move(*found);
  presses.erase(found);
  return press;
}

void Input::Release(const Press& press) {
  Tell(press.pressed, &PointerTarget::OnPointerUp, press.pointer);
  Tell({press.dragged}, &PointerTarget::OnDragEnd, press.pointer);
}

void Input::Tell(const Targets& targets, void (PointerTarget::*hook)(const Pointer&), const Pointer& pointer) {
  for (const auto& target : targets) {
    if (target) Guarded([&] { (*target.*hook)(pointer); });
  }
}

}  // namespace pan
