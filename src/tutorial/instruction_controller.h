/// The pointing hands that help a hesitating player. Their callers choose the place and the moment.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace pan {

class Animator;

enum class HandState { TurnOn, TurnOff };

/// The hand in a level.
class InstructionController final : public Component {
 public:
  /// Points at a place in the world, looping "click" or, for a double tap, "click_2".
  void Init(Vec2 position, std::string_view animName);
  void TurnOff();

  HandState handState = HandState::TurnOff;

  Ref<Animator> skeletonAnimation;
  FIELDS(skeletonAnimation)

 private:
  void Start() override { node.SetActive(handState == HandState::TurnOn); }
};

/// The hand in the main menu.
class InstructionCanvasController final : public Component {
 public:
  /// Points at a place in the world, after moving below `parent` if there is one.
  void InitUI(Vec2 position, Ref<Node> parent = nullptr);
  void TurnOff();

  Ref<Node> Hand;
  FIELDS(Hand)

 private:
  void Start() override { node.SetActive(isOn); }

  bool isOn = false;
};

}  // namespace pan
