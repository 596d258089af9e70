/*
 * Shows and hides the two pointing hands by switching their nodes on and off, with a stored state
 * that Start applies again.
 */
#include "tutorial/instruction_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(InstructionController, Component);
REGISTER_COMPONENT(InstructionCanvasController, Component);

void InstructionController::Init(Vec2 position, std::string_view animName) {
  // Set before the node is activated: Start reads this state, and would hide the hand again if it
  // still said TurnOff.
  handState = HandState::TurnOn;
  node.SetWorldPosition(position);
  node.SetActive(true);
  skeletonAnimation->Play(animName, {.loop = true});
}

void InstructionController::TurnOff() {
  handState = HandState::TurnOff;
  node.SetActive(false);
}

void InstructionCanvasController::InitUI(Vec2 position, Ref<Node> parent) {
  isOn = true;
  if (parent) node.SetParent(*parent, Node::Keep::WorldPosition);
  // Placed after the move to the new parent, so the position is final.
  Hand->SetWorldPosition(position);
  node.SetActive(true);
}

void InstructionCanvasController::TurnOff() {
  isOn = false;
  node.SetActive(false);
}

}  // namespace pan
