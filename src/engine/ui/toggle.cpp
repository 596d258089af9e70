/*
 * Keeps a toggle, its nodes and the other members of its group in step. A click, SetOn and
 * SetOnSilently all end in Switch, which stores the state before it touches the group. Membership
 * is renewed on waking, on a change of group and on each change of state.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(ToggleGroup, Component);
REGISTER_COMPONENT(Toggle, Button);

Ref<Toggle> ToggleGroup::Chosen() const {
  for (const auto& member : members) {
    if (member && member->IsOn()) return member;
  }
  return nullptr;
}

void Toggle::SetGroup(Ref<ToggleGroup> newGroup) {
  if (group) std::erase(group->members, this);
  group = newGroup;
  JoinGroup();
  if (isOn) SwitchOthersOff(true);
}

void Toggle::Awake() {
  Button::Awake();
  SetGroup(group);
  ShowState();
}

void Toggle::OnPointerClick(const Pointer& pointer) {
  const bool mustStayOn = isOn && group && !group->allowSwitchOff;
  if (!mustStayOn) SetOn(!isOn);
  Button::OnPointerClick(pointer);
}

void Toggle::Switch(bool on, bool notify) {
  if (on == isOn) return;
  isOn = on;
  ShowState();
  // Code may set a toggle that has not woken yet.
  JoinGroup();
  if (on) SwitchOthersOff(notify);
  if (notify) onValueChanged.Emit(on);
}

void Toggle::JoinGroup() {
  if (!group) return;
  std::erase_if(group->members, [this](const auto& member) { return !member || member == this; });
  group->members.emplace_back(this);
}

void Toggle::SwitchOthersOff(bool notify) {
  if (!group) return;
  // The loop runs over a copy because each Switch calls JoinGroup, which erases and appends in the
  // group's own list. A member switched off goes no further, since only switching on reaches this
  // method.
  for (const auto& other : std::vector(group->members)) {
    if (other && other != this) other->Switch(false, notify);
  }
}

void Toggle::ShowState() {
  for (const auto& shown : whenOn) shown->SetActive(isOn);
  for (const auto& shown : whenOff) shown->SetActive(!isOn);
}

}  // namespace pan
