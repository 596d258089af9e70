/// The burning cookers that cook whichever dish they are handed, and give it straight to a customer.
#pragma once

#include "stations/cookers/burning_cooker.h"

namespace pan {

/// Keeps the dish itself inside, so a tap on it is a tap on the dish: a double tap throws away one that nobody wants.
/// Its group says which units the player has.
class ServingCooker : public BurningCooker {
 public:
  bool StoreCookedFood(int dishId) override;
  bool FillIngredent() override;
  /// Merges an ingredient into the dish inside.
  bool AddIngredient(int ingredientId);
  bool IsMachineReady() const { return isUnlock && !activeFood; }

  PieceView Describe() const override;
  KitchenNeeds Needs() const override { return {.stations = {id}}; }

  /// "FoodPos": where the dish is shown.
  Ref<Node> foodPos;
  FIELDS(foodPos)

  Ref<Food> activeFood;

 protected:
  ServingCooker(const CookerRules& rules, const StationStyle& style);

  void OnLoaded() override;
  int DishInside() const override;

 private:
  bool PassOn() override;
  void Discard() override;
  bool ServesItself(bool isJustCompleted) const override { return !isJustCompleted; }
};

/// The pizzeria's oven. The pizza stays in view, and its toppings bake and blacken.
class PizzaMachineController final : public ServingCooker {
 public:
  PizzaMachineController()
      : ServingCooker({.output = Output::Customer,
                       .onRefusal = HopOf::None,
                       .tap = CookerTap::Serve,
                       .violationLift = 0,
                       .burnedSound = &CookingMachine::completeSfx},
                      {.contents = {.emptied = Once("idle"),
                                    .completed = kCarryOn,
                                    .burned = Looped("lv2"),
                                    .revived = Looped("lv1")},
                       .serveChannel = Channel::Shared,
                       .atLevelEnd = Curtain::CarryOn}) {}

  void SetUnlocked(bool unlocked) override;

  /// "Tray", if there is one: it leaves with each pizza.
  Ref<Node> machineBody;
  FIELDS(machineBody)

 private:
  void OnLoaded() override;
  void Show(Moment moment) override;
  bool CanCelebrate() const override { return IsAvailable(); }
};

/// The chicken house's fryer, which cooks either of two dishes. It finishes in silence.
class HauChickenMachineController final : public ServingCooker {
 public:
  static constexpr int kHau = 18800;
  static constexpr int kChicken = 18900;

  HauChickenMachineController()
      : ServingCooker({.output = Output::Customer,
                       .burnWindow = {.easier = 15, .normal = 15, .harder = 15},
                       .onRefusal = HopOf::None,
                       .tap = CookerTap::Serve,
                       .violationLift = 0,
                       .readySound = nullptr,
                       .burnedSound = &CookingMachine::completeSfx},
                      {.contents = {.filled = Once("doing"), .completed = Looped("lv1"), .burned = Looped("lv2")},
                       .atLevelEnd = Curtain::Rest,
                       .upgrade = {.changesLook = false, .bounces = false}}) {
    foodId = kChicken;
    completeSfx = burnSfx;
  }

  /// The ingredient whose level the hau shows; `foodId` is the chicken's.
  int foodIDHau = kHau;
  /// "Hau" and "Chicken", within the contents.
  Ref<Node> animationControllerHau;
  Ref<Node> animationControllerChicken;
  FIELDS(foodIDHau, animationControllerHau, animationControllerChicken)

  KitchenNeeds Needs() const override;

 private:
  void OnLoaded() override;
  void SetUp() override;
  void Show(Moment moment) override;
};

/// The event pizzeria's oven. It bakes the pizzas of a list, each with a skin of its own, and serves by itself only at
/// the moment when one is done.
class PizzaMachine final : public BurningCooker {
 public:
  PizzaMachine()
      : BurningCooker({.output = Output::Customer, .onRefusal = HopOf::None},
                      {.channel = Channel::Shared, .upgrade = {.isShown = false}}) {
    isEvent = true;
  }

  bool StoreCookedFood(int dishId) override;
  /// Without a pizza there is nothing to bake.
  bool FillIngredent() override { return false; }

  PieceView Describe() const override;
  KitchenNeeds Needs() const override { return {.stations = {id}, .dishes = cookableFoodIds}; }

  std::vector<int> cookableFoodIds;
  FIELDS(cookableFoodIds)

  /// 0 while the oven is empty.
  int activeFoodId = 0;

 private:
  void Show(Moment moment) override;
  int DishInside() const override { return activeFoodId; }
  bool PassOn() override;
  void Discard() override;
  bool ServesItself(bool isJustCompleted) const override { return isJustCompleted; }
};

/// The cover of a place for an oven, which comes off once the player has that many.
class PizzaMachineBase final : public Machine {
 public:
  PizzaMachineBase() : Machine({.isShown = false}) {}

  PieceView Describe() const override { return {.isUnlocked = false}; }
  KitchenNeeds Needs() const override { return {.stations = {id}}; }

  /// Which oven's place it covers, from 0.
  int countMachine = 0;
  FIELDS(countMachine)

 private:
  void SetUp() override;
};

}  // namespace pan
