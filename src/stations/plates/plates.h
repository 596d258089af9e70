/// The plates whose dish goes straight to a customer.
#pragma once

#include <array>

#include "stations/plates/plate.h"

namespace pan {

/// The ordinary serving plate.
class ServePlateController : public Plate {
 public:
  /// The drink of the first restaurant, whose cups improve with it.
  static constexpr int kRes1Ingredient = 11200;

  ServePlateController() : Plate({}) {}
  KitchenNeeds Needs() const override;

  /// Its level is that of `kRes1Ingredient`, not of its station.
  bool isRes1 = false;
  FIELDS(isRes1)

 protected:
  explicit ServePlateController(const PlateRules& rules) : Plate(rules) {}
  int ReadLevel() const override;
};

class OrangePlate final : public ServePlateController {
 public:
  OrangePlate() : ServePlateController({.taps = PlateTaps::FromFirstDish, .hasLevels = false}) {}
};

class CocktailPlateController final : public Plate {
 public:
  CocktailPlateController() : Plate({.look = PlateLook::AtStart}) {}
};

class JuicePlateController final : public Plate {
 public:
  JuicePlateController() : Plate({.look = PlateLook::AtStart, .taps = PlateTaps::WhileFilled}) {}
};

class KingCrabPlateController final : public Plate {
 public:
  KingCrabPlateController() : Plate({.look = PlateLook::AtStart, .taps = PlateTaps::WhileFilled}) {}
};

class SodaPlateController final : public Plate {
 public:
  SodaPlateController() : Plate({.look = PlateLook::Hidden, .taps = PlateTaps::WhileFilled}) {}
};

/// Holds a skewer for each level of its grill, and is hidden until their ingredient is unlocked.
class YakitoriServePlateController final : public ServePlateController {
 public:
  static constexpr int kSlots = 3;

  /// Fills every empty slot.
  bool StoreCookedFood(int dishId) override;
  void ServeFood() override;

  PieceView Describe() const override;
  KitchenNeeds Needs() const override { return {.stations = {idMachine}, .ingredients = {foodId}}; }

  int foodId = 10;
  int idMachine = 0;
  /// "Anchors": five in a row, over which the skewers are spread evenly.
  Ref<Node> spawnPosition;
  FIELDS(foodId, idMachine, spawnPosition)

  std::array<Ref<Food>, kSlots> YakiFoods;

 private:
  void OnLoaded() override;
  void SetUp() override;
  int ReadLevel() const override { return SlotsInUse(); }
  bool AutoServe() override;
  int SlotsInUse() const;
};

}  // namespace pan
