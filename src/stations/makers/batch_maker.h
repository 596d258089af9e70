#pragma once

#include "stations/base/cooking_machine.h"
#include "stations/plates/plate.h"

namespace pan {

/// How a finished batch reaches the plates.
enum class Delivery {
  EveryEmptyPlate,
  /// A batch is for one plate, and takes the work time divided by the station's level.
  OnePlateAtATime,
  /// It waits, however long, for a tap to move it to the first empty plate.
  OnTap,
};

/// How many of its plates a maker leaves in view.
enum class PlatesShown {
  ByCount,
  ByLevel,
  /// By level, once the level after the player's highest would unlock the station.
  ByLevelAheadOfTime,
  ByLevelEvenIfLocked,
  /// Somebody else decides.
  Untouched,
};

enum class MakerTap {
  None,
  Start,
  StartIfThereIsRoom,
  /// Moves a batch that waits for it.
  Take,
  /// Acts as a tap on the first filled plate, and starts the batch afresh if that empties it.
  ServeOrToss,
  /// The same, but only while the drink is wanted, so it never throws one away.
  ServeIfWanted,
};

/// When a serving tap bounces the plate.
enum class PlateBounce { Never, IfServed, Always };

enum class Chime { OnDelivery, OnCompletion, Both };

struct MakerRules {
  static constexpr float kOneFrame = 0;

  Trigger trigger = Trigger::Itself;
  /// The seconds between completion and delivery; with none they are one.
  std::optional<float> hold = 0.1f;
  Delivery delivery = Delivery::EveryEmptyPlate;
  PlatesShown platesShown = PlatesShown::ByCount;
  MakerTap tap = MakerTap::None;
  PlateBounce plateBounce = PlateBounce::Never;
  Chime chime = Chime::OnDelivery;
  /// It needs no group to notice its upgrade.
  bool checksOwnUpgrade = false;
  /// While it is locked it shows no clock, or is not there at all.
  enum class Locked { Present, NoClock, Absent } whileLocked = Locked::Present;
  /// Seconds of game time before it opens.
  float openingDelay = 0;
};

/// Makes a dish that never burns, and puts it on its own plates.
class BatchMaker : public CookingMachine {
 public:
  bool FillIngredent() override;
  bool ServeFood() override;
  void TossFood() override;

  void OnSelect() override;
  PieceView Describe() const override;
  bool IsSizedByLevel() const override {
    return rules.platesShown != PlatesShown::ByCount && rules.platesShown != PlatesShown::Untouched;
  }

  Plates plates;
  FIELDS(plates)

  bool isMachineUnlock = false;

 protected:
  BatchMaker(const MakerRules& rules, const StationStyle& style);

  void OnLoaded() override;
  void SetUp() override;
  void Step() override;

  /// The plate that the batch is for, when they are filled one at a time.
  Ref<Plate> target;

 private:
  Routine Open();
  bool ReadUnlock() const;
  void ShowOwnedPlates();
  void Complete();
  void Deliver();
  void ServeFromPlate();

  /// What a tap does now. The tap carries it out, and the bot is told of `action`.
  struct TapNow {
    /// The station bounces under the tap, whether or not it gets anything done.
    bool bounces = false;
    TapAction action = TapAction::None;
  };
  TapNow WhatATapDoes() const;

  MakerRules rules;
  bool isOpen = false;
};

}  // namespace pan
