/// The batch makers. Each states its rules, then its style.
#pragma once

#include "stations/makers/batch_maker.h"

namespace pan {

/// A maker's contents: one clip while it works, perhaps another when it is done, and "idle" after that.
constexpr Moves MakerMoves(Move filled, Move completed = kCarryOn, Move emptied = Once("idle")) {
  // Burned gets no clip of its own, as these dishes never burn. With one argument, as in
  // MakerMoves(Once("doing")), the working clip carries on through completion, and "idle" follows
  // once the batch is gone.
  return {.emptied = emptied, .filled = filled, .completed = completed, .burned = kCarryOn};
}

// Those that a holder starts.

class TakoyakiMachineController final : public BatchMaker {
 public:
  // A hold of kOneFrame is zero seconds, which is not the same as no hold: completion and delivery
  // remain two events, each with its chime, and "lv2" belongs to the moment between them.
  TakoyakiMachineController()
      : BatchMaker({.trigger = Trigger::Fed,
                    .hold = MakerRules::kOneFrame,
                    .platesShown = PlatesShown::ByLevelAheadOfTime,
                    .chime = Chime::Both},
                   {.contents = MakerMoves(Looped("lv1"), Looped("lv2")), .upgrade = {.wait = 5}}) {}
};

class MisoMachineController final : public BatchMaker {
 public:
  // Its plates show by level even while the station is locked, where the takoyaki maker waits
  // until the next player level would unlock it.
  MisoMachineController()
      : BatchMaker({.trigger = Trigger::Fed,
                    .hold = MakerRules::kOneFrame,
                    .platesShown = PlatesShown::ByLevelEvenIfLocked,
                    .chime = Chime::Both},
                   {.contents = MakerMoves(Looped("lv1"), Looped("lv3"))}) {}
};

/// Grills a skewer for each of its levels: the children of its contents.
class YakitoriMachineController final : public BatchMaker {
 public:
  // An upgrade shows in the number of skewers, so the usual change of look is off and the plates
  // in view are left alone. The chime marks completion only; delivery follows without one.
  YakitoriMachineController()
      : BatchMaker({.trigger = Trigger::Fed,
                    .hold = MakerRules::kOneFrame,
                    .platesShown = PlatesShown::Untouched,
                    .chime = Chime::OnCompletion},
                   {.contents = MakerMoves(Looped("lv1"), Looped("lv2"), Looped("idle")),
                    .upgrade = {.wait = 5, .changesLook = false, .bounces = false}}) {}

  // BatchMaker would answer false here, because it goes by platesShown and that is Untouched. The
  // skewers do depend on the level, so the answer is given directly.
  bool IsSizedByLevel() const override { return true; }

 private:
  void SetUp() override;
  void ShowSkewers();
  Routine CatchUpWithUpgrade();
};

class CheeseMachineController final : public BatchMaker {
 public:
  // A tap serves from the first filled plate and does nothing while the drink is unwanted, so a
  // stray tap cannot waste one. While locked, the station is not there at all.
  CheeseMachineController()
      : BatchMaker({.trigger = Trigger::Fed, .tap = MakerTap::ServeIfWanted, .whileLocked = MakerRules::Locked::Absent},
                   {.contents = MakerMoves(Once("doing")),
                    .serveChannel = Channel::Shared,
                    .upgrade = {.changesLook = false, .bounces = false}}) {}
};

class SashimiMachineController final : public BatchMaker {
 public:
  // A finished batch stays here until a tap takes it to the first empty plate, so the station
  // accepts taps while one is ready, and the chime sounds at completion to announce it.
  SashimiMachineController()
      : BatchMaker({.trigger = Trigger::Fed,
                    .delivery = Delivery::OnTap,
                    .platesShown = PlatesShown::Untouched,
                    .tap = MakerTap::Take,
                    .chime = Chime::OnCompletion},
                   {.contents = MakerMoves(Looped("lv1"), Looped("lv2"), Looped("idle")),
                    .cookingClipSeconds = 5.067f,
                    .tapArea = TapPolicy::WhileReady,
                    .instantCookOffset = {0, 0.5_wu},
                    .upgrade = {.wait = 5}}) {}
};

// Those that a tap starts.

class OvenMachineController final : public BatchMaker {
 public:
  // With std::nullopt as the hold, the dish is delivered at the moment it completes, so there is
  // no stage between for a completed clip to fill.
  OvenMachineController()
      : BatchMaker({.trigger = Trigger::Tap, .hold = std::nullopt, .tap = MakerTap::Start},
                   {.contents = MakerMoves(Once("doing")), .instantCookOffset = {-0.6_wu, 0}}) {}
};

class FrenchFriedMachine final : public BatchMaker {
 public:
  // Follows the oven's rules, but its working clip loops, so it lasts for any work time.
  FrenchFriedMachine()
      : BatchMaker({.trigger = Trigger::Tap, .hold = std::nullopt, .tap = MakerTap::Start},
                   {.contents = MakerMoves(Looped("lv2")), .instantCookOffset = {-0.6_wu, 0}}) {}
};

class IceCreamMachine final : public BatchMaker {
 public:
  // Keeps the default hold of 0.1 seconds, which separates completion from delivery and gives
  // "lv4" its moment before "idle".
  IceCreamMachine()
      : BatchMaker({.trigger = Trigger::Tap, .tap = MakerTap::Start},
                   {.contents = MakerMoves(Looped("lv1"), Once("lv4")), .upgrade = {.wait = 5}}) {}
};

class CurryMachine final : public BatchMaker {
 public:
  // The tap depends on there being room, since a batch that finds no empty plate is lost. Contents
  // and body both have clips, and SetUp may still change whether the body's working clip loops.
  CurryMachine()
      : BatchMaker({.trigger = Trigger::Tap, .tap = MakerTap::StartIfThereIsRoom},
                   {.contents = MakerMoves(Looped("lv1")), .body = MakerMoves(Once("lv1"))}) {}

  /// The pot's cooking clip loops.
  bool isRes7 = false;
  // Read in SetUp, so a later change has no effect until set-up runs again.
  FIELDS(isRes7)

 private:
  void SetUp() override;
};

// Those that refill their plates by themselves.

class GreenTeaMachine final : public BatchMaker {
 public:
  // No trigger is named, so the default Trigger::Itself applies and room on a plate sets it to
  // work. A tap may throw a drink away, and the plate bounces even when nobody is served. It looks
  // for its finished upgrade itself, without a group.
  GreenTeaMachine()
      : BatchMaker({.tap = MakerTap::ServeOrToss, .plateBounce = PlateBounce::Always, .checksOwnUpgrade = true},
                   {.contents = MakerMoves(Looped("lv1"), Once("lv1")), .instantCookOffset = {0, 2.8_wu}}) {}
};

class SoupMachine final : public BatchMaker {
 public:
  // Taps work as on the green tea machine, but the clock is hidden while the station is locked,
  // and noticing an upgrade is left to a group.
  SoupMachine()
      : BatchMaker({.tap = MakerTap::ServeOrToss,
                    .plateBounce = PlateBounce::Always,
                    .whileLocked = MakerRules::Locked::NoClock},
                   {.contents = MakerMoves(Looped("lv1"), Once("lv4"))}) {}
};

class JuiceMachineController final : public BatchMaker {
 public:
  // Nothing plays when the batch leaves, so the machine stays "off" until the next batch turns it
  // "on", and never goes to "idle".
  JuiceMachineController()
      : BatchMaker({.tap = MakerTap::ServeIfWanted}, {.contents = MakerMoves(Looped("on"), Once("off"), kCarryOn)}) {}
};

class KachangMachine final : public BatchMaker {
 public:
  // The station itself has no tap action. It opens 0.15 seconds of game time late and then keeps
  // its plates filled.
  KachangMachine()
      : BatchMaker({.openingDelay = 0.15}, {.contents = MakerMoves(Looped("lv1")),
                                            .body = MakerMoves(Once("lv1")),
                                            .upgrade = {.changesLook = false}}) {}
};

class PizzaCocktailMachineController final : public BatchMaker {
 public:
  // Serves on a tap as the cheese machine does, but needs no holder to feed it and stays present
  // while locked.
  PizzaCocktailMachineController()
      : BatchMaker({.tap = MakerTap::ServeIfWanted},
                   {.contents = MakerMoves(Once("doing")), .upgrade = {.changesLook = false, .bounces = false}}) {}
};

/// Its contents are the cup under the tap, which stands where the first plate's drink would.
class SodaMachineController final : public BatchMaker {
 public:
  // Completion and emptying need no clips, because Step hides the cup whenever the machine is not
  // working.
  SodaMachineController()
      : BatchMaker({.tap = MakerTap::ServeIfWanted, .checksOwnUpgrade = true},
                   {.contents = MakerMoves(Looped("doing"), kCarryOn, kCarryOn), .atLevelEnd = Curtain::CarryOn}) {}

 private:
  void Step() override;
};

/// A teapot that goes from cup to cup.
class KouchaMachineController final : public BatchMaker {
 public:
  // Each batch fills one cup and takes the work time divided by the level: with a work time of 6
  // seconds, a level 3 pot needs 2 seconds a cup. The plate bounces only if the tap served
  // somebody.
  KouchaMachineController()
      : BatchMaker({.delivery = Delivery::OnePlateAtATime,
                    .tap = MakerTap::ServeOrToss,
                    .plateBounce = PlateBounce::IfServed,
                    .checksOwnUpgrade = true},
                   {.contents = MakerMoves(Looped("lv1"), Once("lv1")), .upgrade = {.bounces = false}}) {}

  /// A stand that stays behind, and shows the pot's level.
  Ref<Node> sprBase;
  // When false, the pot pours from its home and only its clips show the work.
  bool isMovePotWhenFillIngredent = true;
  FIELDS(sprBase, isMovePotWhenFillIngredent)

 private:
  void SetUp() override;
  void Show(Moment moment) override;
};

/// A shaker that goes from glass to glass.
class CocktailMachineController final : public BatchMaker {
 public:
  // The shaker is put down at completion, and the drink reaches the glass 0.2 seconds later. As
  // emptying has no clip, "idle_binh" loops on until the next shake.
  CocktailMachineController()
      : BatchMaker({.hold = 0.2f,
                    .delivery = Delivery::OnePlateAtATime,
                    .platesShown = PlatesShown::ByLevel,
                    .tap = MakerTap::ServeIfWanted},
                   {.contents = MakerMoves(Once("doing"), Looped("idle_binh"), kCarryOn),
                    .upgrade = {.changesLook = false, .bounces = false}}) {}

  /// From the glass to where the shaker works, and from its home to where it is put down.
  static constexpr Vec2 kShakingOffset{0.05_wu, -0.42_wu};
  // A home at x = 1 wu gives a put-down place at x = 0.87 wu, at the same height.
  static constexpr Vec2 kPutDownOffset{-0.13_wu, 0};

 private:
  void Show(Moment moment) override;
};

}  // namespace pan
