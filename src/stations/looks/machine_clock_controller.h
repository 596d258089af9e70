#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class Image;

/// The clock that floats over a station. It has a dial for cooking, one for the time a dish keeps, and one that warns
/// when that is nearly up.
class MachineClockController final : public Component {
 public:
  enum Dial { kCooking, kBurning, kWarning, kDialCount };

  /// A copy of `original` at a point of the world, showing no dial.
  static Ref<MachineClockController> Spawn(const Template& original, Vec2 spawnPos);

  void SetFillAmount(float fillAmount, bool isCooking);
  void HideClock();
  void Dispose() { node.Destroy(); }

  std::optional<Dial> CurrentActiveClock() const { return currentActiveClock; }

  std::array<Ref<Node>, kDialCount> clocks;
  std::array<Ref<Image>, kDialCount> clockFillLayers;
  FIELDS(clocks, clockFillLayers)

 private:
  void Show(Dial dial);

  std::optional<Dial> currentActiveClock;
};

}  // namespace pan
