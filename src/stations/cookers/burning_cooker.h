#pragma once

#include "core/player/player_tier.h"
#include "core/widgets/double_tap.h"
#include "stations/base/cooking_machine.h"
#include "stations/plates/plate.h"

namespace pan {

/// Which plate hops when a ready dish has nowhere to go.
enum class HopOf { None, FirstPlate, FirstEmptyPlate, FirstEmptyPlateOwnedOrNot };

enum class CookerTap { BounceAndServe, Serve, LeftToGroup };

struct CookerRules {
  Output output = Output::EmptyPlate;
  /// The seconds that a ready dish keeps.
  ByTier<float> burnWindow{.easier = 23, .normal = 15, .harder = 12};
  HopOf onRefusal = HopOf::FirstPlate;
  CookerTap tap = CookerTap::BounceAndServe;
  /// How far above the station the finger points when a burned dish breaks the level's rule.
  float violationLift = 1_wu;
  /// Which of its sounds it makes, if any.
  Sound CookingMachine::*readySound = &CookingMachine::completeSfx;
  Sound CookingMachine::*burnedSound = &CookingMachine::burnSfx;
};

/// Cooks one portion at a time and keeps it until a tap moves it on. Left too long it burns, and a double tap throws it
/// away.
class BurningCooker : public CookingMachine {
 public:
  bool FillIngredent() override;
  bool ServeFood() override;
  void TossFood() override;
  void BackToWorkingStatus() override;

  void OnSelect() override;
  bool LeavesTapsToGroup() const override { return rules.tap == CookerTap::LeftToGroup; }
  PieceView Describe() const override;
  KitchenNeeds Needs() const override;

  Plates plates;
  /// "AntiOverCook": shown while that booster guards a dish.
  Ref<Node> antiOverCookEffect;
  FIELDS(plates, antiOverCookEffect)

  /// The burn window that the last dish was given.
  float burnTime = 0;

 protected:
  BurningCooker(const CookerRules& rules, const StationStyle& style);

  void OnLoaded() override;
  virtual int DishInside() const { return foodId; }
  /// Moves the ready dish on. Returns whether it has left.
  virtual bool PassOn();
  /// Puts the dish in the bin.
  virtual void Discard();
  /// Under the auto-serve booster: whether the ready dish should go to its customer without a tap.
  virtual bool ServesItself(bool /*isJustCompleted*/) const { return false; }

 private:
  void Step() override;
  void Complete();
  void KeepWarm();
  bool AutoServe(bool isJustCompleted);
  void Burn();
  void ReportBurn();
  void Empty();
  void ShowRefusal();

  CookerRules rules;
  DoubleTap doubleTap;
};

}  // namespace pan
