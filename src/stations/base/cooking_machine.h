#pragma once

#include "stations/base/station_style.h"
#include "stations/machine.h"

namespace pan {

class MachineAnimationController;
class MachineClockController;

/// What all stations that cook have in common: a countdown under a clock, a body that shows the station's level, and
/// contents that show the ingredient's.
class CookingMachine : public Machine {
 public:
  /// The cooking time under the instant-cook booster, from its first use to the end of the level.
  static constexpr float kInstantCookSeconds = 0.06;

  KitchenNeeds Needs() const override { return {.stations = {id}, .dishes = {foodId}}; }
  void Handle(const Message& message) override;

  Sound processSfx;
  Sound completeSfx{"kitchen/ready"};
  Sound burnSfx{"kitchen/burn"};
  Sound foodServeSfx{"play/serve"};
  /// "ClockPos".
  Ref<Node> clockPos;
  Template clockPrefab{"MachineClock"};
  Template instantCookEffect{"InstantCookEffect"};
  Template autoServeEffect{"AutoServeEffect"};
  /// "Contents": what is cooking. Every `MachineAnimationController` in it plays along.
  Ref<Node> contents;
  FIELDS(processSfx, completeSfx, burnSfx, foodServeSfx, clockPos, clockPrefab, instantCookEffect, autoServeEffect,
         contents)

  Ref<MachineClockController> activeClock;

 protected:
  CookingMachine(const StationStyle& style, Sound cookingSound);

  void OnLoaded() override;
  void SetUp() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Each frame until the level ends.
  virtual void Step() = 0;
  /// Makes the station look the part.
  virtual void Show(Moment moment);

  /// Sets the countdown going. Returns false, with nothing changed, unless the station is in standby.
  bool BeginCooking();
  /// One frame of it. Returns whether the time is up.
  bool Cook();
  /// Takes on the state that follows from `moment`, with its look and its tap area.
  void Enter(Moment moment);

  void ShowClock(float fill, bool isCooking);
  void HideClock();
  void Play(Sound clip, Channel channel);
  void Play(Sound clip) { Play(clip, style.channel); }
  void PlayServeSound() { Play(foodServeSfx, style.serveChannel); }

  /// What every cooking station can say of itself.
  PieceView DescribeCooking() const;

  StationStyle style;
  std::vector<Ref<MachineAnimationController>> animationControllers;
  Ref<MachineAnimationController> machineBodyAnimation;

 private:
  void Update() final;
  void SwitchTapArea(Moment moment);
  void FreezeAnimations();
};

}  // namespace pan
