// What `look` shows of the guidance on screen: the open lesson step, and the pointing hands in the levels and menus.
#include "engine/scene/scenes.h"
#include "lab/bot/lesson.h"
#include "lab/commands.h"
#include "tutorial/instruction_controller.h"

namespace pan::lab {

LOOK_PART("hands") {
  Value hands = Value::List();
  for (const auto& hand : FindComponents<InstructionController>()) {
    if (hand->handState != HandState::TurnOn) continue;
    hands.Push(Value::Map({{"path", hand->node.Path()}, {"point", InPixels(hand->node.WorldPosition())}}));
  }
  for (const auto& hand : FindComponents<InstructionCanvasController>()) {
    if (!hand->Hand) continue;
    hands.Push(Value::Map({{"path", hand->node.Path()}, {"point", InPixels(hand->Hand->WorldPosition())}}));
  }
  if (hands.Size() > 0) part = std::move(hands);
}

LOOK_PART("tutorial") { part = DescribeLesson(); }

}  // namespace pan::lab
