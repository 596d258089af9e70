/*
 * Shows a station's progress on one of three dials. `currentActiveClock` and the active node
 * change together in `Show` and `HideClock`, so a new dial always replaces the last.
 */
#include "stations/looks/machine_clock_controller.h"

#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"

namespace pan {
namespace {

constexpr float kWarningFill = 0.75;
constexpr float kPopInSeconds = 0.5;

}  // namespace

REGISTER_COMPONENT(MachineClockController, Component);

Ref<MachineClockController> MachineClockController::Spawn(const Template& original, Vec2 spawnPos) {
  const Ref<Node> canvas = FindNode("WorldSpaceCanvas");
  if (!canvas) throw Error("a kitchen needs a \"WorldSpaceCanvas\" for its clocks");
  const auto clock = original.Instantiate<MachineClockController>(*canvas);
  clock->node.SetWorldPosition(spawnPos);
  return clock;
}

void MachineClockController::SetFillAmount(float fillAmount, bool isCooking) {
  // A fill of exactly 0.75 still shows the burning dial, and 0.76 the warning. While cooking, no
  // fill warns.
  const Dial dial = isCooking ? kCooking : fillAmount > kWarningFill ? kWarning : kBurning;
  // Acting only on a change keeps the pop-in from starting again with every update.
  if (dial != currentActiveClock) Show(dial);
  clockFillLayers[dial]->fill = Clamp01(fillAmount);
}

void MachineClockController::HideClock() {
  if (currentActiveClock) clocks[*currentActiveClock]->SetActive(false);
  currentActiveClock.reset();
}

void MachineClockController::Show(Dial dial) {
  HideClock();
  currentActiveClock = dial;
  Node& face = *clocks[dial];
  face.SetActive(true);
  // The warning dial appears at once; the others grow from nothing.
  if (dial == kWarning) return;
  face.SetScale({});
  Tween::Scale(face, 1, kPopInSeconds).Eased(Ease::OutQuint).Keyed("clock");
}

}  // namespace pan
