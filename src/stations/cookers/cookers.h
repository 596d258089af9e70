/// The burning cookers that work with plates. Each states its rules, then its style.
#pragma once

#include "stations/cookers/burning_cooker.h"

namespace pan {

// Those whose dish goes onto an empty plate.

class BreadMachine final : public BurningCooker {
 public:
  BreadMachine() : BurningCooker({}, {.tapArea = TapPolicy::WhileReady}) {}
};

class WhippedCreamMachine final : public BurningCooker {
 public:
  WhippedCreamMachine() : BurningCooker({}, {}) {}
};

class CakeMachine final : public BurningCooker {
 public:
  CakeMachine()
      : BurningCooker({}, {.tapArea = TapPolicy::UntilEmptied,
                           .instantCookOffset = {0, 0.45_wu},
                           .upgrade = {.changesLook = false}}) {}
};

/// The batter cooks out of sight, under the lid.
class WaffleMachine final : public BurningCooker {
 public:
  WaffleMachine()
      : BurningCooker({}, {.contents = {.filled = Looped("idle")},
                           .body = {.filled = Once("off"), .completed = Once("on")},
                           .tapArea = TapPolicy::UntilEmptied,
                           .upgrade = {.changesLook = false}}) {}
};

/// Keeps longer for the best players as well as for the weakest.
class LobsterMachine final : public BurningCooker {
 public:
  LobsterMachine()
      : BurningCooker({.burnWindow = {.easier = 23, .normal = 15, .harder = 23}},
                      {.tapArea = TapPolicy::UntilEmptied, .upgrade = {.changesLook = false}}) {}

  /// Stretch the cooking clip over the work time.
  bool ScaleWorkDuration = false;
  FIELDS(ScaleWorkDuration)

 private:
  void SetUp() override;
};

class CroissantMachine final : public BurningCooker {
 public:
  CroissantMachine()
      : BurningCooker({.burnWindow = {.easier = 23, .normal = 15, .harder = 23}, .tap = CookerTap::Serve},
                      {.channel = Channel::Shared}) {}
};

/// The player's tier does not change how long a crab keeps. Its group says which units the player has.
class CrabMachineLevelController final : public BurningCooker {
 public:
  CrabMachineLevelController()
      : BurningCooker({.burnWindow = {.easier = 15, .normal = 15, .harder = 15},
                       .onRefusal = HopOf::None,
                       .tap = CookerTap::Serve,
                       .violationLift = 0},
                      {.tapArea = TapPolicy::UntilEmptied,
                       .atLevelEnd = Curtain::CarryOn,
                       .upgrade = {.changesLook = false, .bounces = false}}) {
    isUnlock = false;
  }
};

/// A pot whose lid comes off when the stew is ready.
class StewchickenMachine final : public BurningCooker {
 public:
  StewchickenMachine()
      : BurningCooker({}, {.contents = {.filled = Looped("lv2"), .completed = Looped("lv3"), .burned = Looped("lv4")},
                           .tapArea = TapPolicy::UntilEmptied,
                           .upgrade = {.wait = 5, .changesLook = false}}) {}

 private:
  void Show(Moment moment) override;
  Routine DelayPlayAnim();
};

/// One shelf of the pie shop's oven. While it bakes it comes to the front, and the locks on the others fade.
class ApplePieMachineController final : public BurningCooker {
 public:
  ApplePieMachineController()
      : BurningCooker({.onRefusal = HopOf::None, .tap = CookerTap::Serve, .violationLift = 0},
                      {.body = {.emptied = Once("off"),
                                .filled = Looped("on"),
                                .completed = kCarryOn,
                                .burned = kCarryOn,
                                .revived = Looped("off")},
                       .tapArea = TapPolicy::UntilEmptied,
                       .atLevelEnd = Curtain::CarryOn}) {}

 private:
  void Show(Moment moment) override;
  void Discard() override;
};

// Those whose portion completes a dish that is already on a plate.

class GrillPorkMachine final : public BurningCooker {
 public:
  GrillPorkMachine()
      : BurningCooker(
            {.output = Output::PlatedDish, .onRefusal = HopOf::FirstEmptyPlate, .violationLift = 0},
            {.tapArea = TapPolicy::UntilEmptied, .channel = Channel::OwnUnpaused, .upgrade = {.changesLook = false}}) {}
};

class SausageMachine final : public BurningCooker {
 public:
  SausageMachine()
      : BurningCooker(
            {.output = Output::PlatedDish, .onRefusal = HopOf::FirstEmptyPlateOwnedOrNot, .violationLift = 0},
            {.tapArea = TapPolicy::UntilEmptied, .instantCookOffset = {0, 0.4_wu}, .upgrade = {.changesLook = false}}) {
  }
};

class SausageMachineLevel final : public BurningCooker {
 public:
  SausageMachineLevel()
      : BurningCooker({.output = Output::PlatedDish, .onRefusal = HopOf::None, .violationLift = 0},
                      {.tapArea = TapPolicy::UntilEmptied,
                       .instantCookOffset = {0, 0.4_wu},
                       .upgrade = {.wait = 5, .bounces = false}}) {}
};

class ServePlatePizzaController final : public BurningCooker {
 public:
  ServePlatePizzaController()
      : BurningCooker(
            {.output = Output::PlatedDish, .onRefusal = HopOf::None, .tap = CookerTap::LeftToGroup, .violationLift = 0},
            {.tapArea = TapPolicy::UntilEmptied,
             .channel = Channel::Shared,
             .instantCookOffset = {0, 0.4_wu},
             .upgrade = {.isShown = false}}) {}
};

}  // namespace pan
