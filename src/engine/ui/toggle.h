#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace pan {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
 public:
  /// The one that is on, if any.
  Ref<Toggle> Chosen() const;

  /// Whether a tap on the chosen toggle switches it off.
  bool allowSwitchOff = false;
  FIELDS(allowSwitchOff)

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> members;
};

/// A button that each click switches on or off: a check box, a switch, a tab.
class Toggle : public Button {
 public:
  bool IsOn() const { return isOn; }
  /// A change raises `onValueChanged`, after that of the toggle it switches off.
  void SetOn(bool on) { Switch(on, true); }
  void SetOnSilently(bool on) { Switch(on, false); }

  void SetGroup(Ref<ToggleGroup> newGroup);
  Ref<ToggleGroup> Group() const { return group; }

  Event<bool> onValueChanged;

 protected:
  void Awake() override;

 private:
  void OnPointerClick(const Pointer& pointer) override;
  void Switch(bool on, bool notify);
  void JoinGroup();
  void SwitchOthersOff(bool notify);
  void ShowState();

  bool isOn = false;
  Ref<ToggleGroup> group;
  /// The nodes that show in each state.
  std::vector<Ref<Node>> whenOn;
  std::vector<Ref<Node>> whenOff;
  FIELDS(isOn, group, whenOn, whenOff, onValueChanged)
};

}  // namespace pan
