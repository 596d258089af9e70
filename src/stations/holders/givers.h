/// The stations that cook nothing: they put a ready base, such as a bun, on empty plates.
#pragma once

#include <span>

#include "stations/holders/ingredient_stock.h"
#include "stations/machine.h"
#include "stations/plates/plate.h"

namespace pan {

/// How a giver keeps its plates supplied without being asked: one at a time, in every state of the level.
struct AutoGiving {
  /// Seconds from a portion's take-off until the plate has it, and then until the giver looks up again.
  float delivery = 0;
  float rest = 0;
  bool bounces = false;
  /// The size at which a portion lands, for the first plates; the rows further back look smaller.
  std::span<const float> landingScales;
};

struct GiverRules {
  StockRules stock;
  /// Without it, each portion takes a tap.
  std::optional<AutoGiving> automatic;
  /// Its level and upgrades are those of the ingredient `id`, not of the portion's dish `foodId`.
  bool hasOwnIngredientId = false;
};

class Giver : public Machine {
 public:
  /// Puts a portion on the first empty plate, at once.
  bool ServeFood() override;
  void ScaleIngredient() { Bounce(); }

  void OnSelect() override;
  PieceView Describe() const override;
  KitchenNeeds Needs() const override { return {.ingredients = {IngredientId()}, .dishes = {foodId}}; }

  Plates plates;
  Sound clickAudio{"kitchen/place"};
  FIELDS(plates, clickAudio)

  bool isIngredientUnlocked = false;

 protected:
  explicit Giver(const GiverRules& rules) : Machine(rules.stock.upgrade), rules(rules) {}

 private:
  void OnLoaded() override;
  void SetUp() override;
  int IngredientId() const { return rules.hasOwnIngredientId ? id : foodId; }
  Routine KeepPlatesSupplied(AutoGiving pace);
  void FlyPortionTo(const Plate& plate, const AutoGiving& pace);

  GiverRules rules;
};

class BunMachine final : public Giver {
 public:
  BunMachine() : Giver({.stock = {.upgrade = {.wait = 5}}}) {}

  void CookingWarning() { Hop({.height = 0.35_wu, .z = rest.z}); }
  HANDLERS(CookingWarning)
};

class BunMachine16 final : public Giver {
 public:
  BunMachine16()
      : Giver({.stock = {.upgradeCheck = UpgradeCheck::None, .upgrade = {.isShown = false}},
               .automatic = AutoGiving{.delivery = 0.4, .bounces = true, .landingScales = kLandingScales}}) {}

 private:
  static constexpr std::array kLandingScales{1.1f, 0.9f, 0.75f};
};

/// The pizzeria's dough. `id` is the dough, and `foodId` the base that it becomes on a board.
class IngredientsPizzaHolder final : public Giver {
 public:
  IngredientsPizzaHolder()
      : Giver({.stock = {.whenLocked = WhenLocked::NeverLocked, .upgrade = {.changesLook = false}},
               .automatic = AutoGiving{.delivery = 0.3, .rest = 0.2},
               .hasOwnIngredientId = true}) {}

  /// The tutorial's step: a base on the first board.
  void PizzaHolderTut() { plates.at(0)->StoreCookedFood(foodId); }
};

}  // namespace pan
