/// The groups of the kitchens.
#pragma once

#include "stations/groups/station_group.h"

namespace pan {

// Groups of stations.

class MultiMachineController : public StationGroup {
 public:
  MultiMachineController() : StationGroup({.delay = 0.05, .clock = Clock::Real, .dressing = Dressing::IfUnlocked}) {}
};

class MultiMisoMachine final : public MultiMachineController {};

class MultiWaterMachine final : public StationGroup {
 public:
  MultiWaterMachine()
      : StationGroup({.dressing = Dressing::Always, .tapBounce = GestureTiming{.out = 0.06, .back = 0.12}}) {}
};

class CrepeMachineSpriteController final : public StationGroup {
 public:
  CrepeMachineSpriteController()
      : StationGroup({.delay = 0.1, .clock = Clock::Real, .dressing = Dressing::Always, .bodyBy = BodyBy::Count}) {}
};

class CroissantMachineSpriteController final : public StationGroup {
 public:
  CroissantMachineSpriteController() : StationGroup({.spare = SpareUnits::Replaced, .dressing = Dressing::Always}) {}
};

class PizzaMultiMachineController final : public StationGroup {
 public:
  PizzaMultiMachineController()
      : StationGroup({.delay = 0.1, .spare = SpareUnits::Locked, .dressing = Dressing::IfUnlocked}) {}
};

class MultiMachineChickenController final : public StationGroup {
 public:
  MultiMachineChickenController()
      : StationGroup({.delay = 0.1,
                      .unlockedBy = IdOf::MachineId,
                      .countedBy = IdOf::MachineId,
                      .spare = SpareUnits::Locked,
                      .dressing = Dressing::IfUnlocked}) {}
};

class CrabMachineLevel final : public StationGroup {
 public:
  CrabMachineLevel()
      : StationGroup({.delay = 0.1,
                      .unlockedBy = IdOf::MachineId,
                      .countedBy = IdOf::MachineId,
                      .spare = SpareUnits::Locked,
                      .dressing = Dressing::IfUnlocked}) {}
};

/// The pie shop's oven, whose units are its shelves. Its locks mark those not yet bought, even while all is locked.
class ApplePieMachineLevel final : public StationGroup {
 public:
  ApplePieMachineLevel() : StationGroup({.bodyBy = BodyBy::LevelEvenIfLocked}) {}

  /// Fades the locks while a pie bakes.
  void CheckLock(bool isBaking);

 private:
  void SetUp() override;
};

/// Only draws the locks of the burger grill's two stations; a `MultiMachineController` switches the units of each.
class GrillMachineController final : public StationGroup {
 public:
  GrillMachineController() : StationGroup({}) {}

  KitchenNeeds Needs() const override { return {}; }

  Units sausageMachines;
  Units steakMachines;
  std::vector<Ref<Node>> sausageLocks;
  std::vector<Ref<Node>> steakLocks;
  FIELDS(sausageMachines, steakMachines, sausageLocks, steakLocks)

 private:
  void OnLoaded() override {}
  void SetUp() override;
};

// Groups of plates.

class PlateLevelController final : public StationGroup {
 public:
  PlateLevelController() : StationGroup({.delay = 0.1, .unlockedBy = IdOf::MachineId}) {}

  /// When false, the plates keep the look that the scene gave them.
  bool isCheckCompleteUpgradeProcess = true;
  FIELDS(isCheckCompleteUpgradeProcess)

 private:
  void SetUp() override;
};

/// The pizza boards, and as many serving plates as there are of those.
class PizzaPlateLevelController final : public StationGroup {
 public:
  PizzaPlateLevelController()
      : StationGroup({.delay = 0.1, .unlockedBy = IdOf::MachineId, .dressing = Dressing::Always}) {}

  Units servePlates;
  FIELDS(servePlates)

 private:
  void SetUp() override;
};

class PizzaController final : public StationGroup {
 public:
  PizzaController() : StationGroup({.unlockedBy = IdOf::MachineId}) {}
};

class PizzaCocktailController final : public StationGroup {
 public:
  PizzaCocktailController() : StationGroup({.unlockedBy = IdOf::MachineId}) {}
};

class CheesePlateController final : public StationGroup {
 public:
  CheesePlateController() : StationGroup({.unlockedBy = IdOf::MachineId}) {}
};

class SodePlateLevel final : public StationGroup {
 public:
  SodePlateLevel() : StationGroup({.unlockedBy = IdOf::MachineId, .countedBy = IdOf::MachineId}) {}
};

}  // namespace pan
