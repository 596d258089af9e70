/// The plates on which a pizza is put together raw. A tap sends it to an oven.
#pragma once

#include "core/widgets/double_tap.h"
#include "stations/machine.h"
#include "stations/plates/plates.h"

namespace pan {

/// The pizzeria's board.
class PizzaPlateController final : public Plate {
 public:
  static constexpr int kPizzaBase = 17000;

  PizzaPlateController() : Plate({.taps = PlateTaps::WhileFilled, .autoServes = false}) {}

  bool StoreCookedFood(int foodId) override;
  bool AddIngredient(int ingredientId) override;
  /// Nobody is served a raw pizza.
  void ServeFood() override {}
  void OnSelect() override;
  /// The hand-over alone, for the tutorial.
  void PizzaTut() { SendToOven(); }

  PieceView Describe() const override;

  /// The ovens, in the order they are tried.
  Machines machine;
  FIELDS(machine)

  /// The base plus every topping so far, which is the pizza's id; 0 while the board is empty.
  int idFood = 0;

 private:
  bool SendToOven();
};

/// The event pizzeria's plate. A quick double tap throws away a pizza that the oven refuses.
class PizzaPlate final : public ServePlateController {
 public:
  PizzaPlate() : ServePlateController({.look = PlateLook::AtStart, .taps = PlateTaps::FromFirstDish}) {
    isEvent = true;
  }

  void OnSelect() override;
  PieceView Describe() const override;

  Ref<Machine> pizzaMachine;
  FIELDS(pizzaMachine)

 private:
  void OnLoaded() override;

  DoubleTap doubleTap{.window = 0.25};
};

}  // namespace pan
