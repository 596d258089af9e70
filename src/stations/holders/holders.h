/// The trays from which a tap takes an ingredient: to a station, or onto a dish.
#pragma once

#include "stations/holders/ingredient_stock.h"
#include "stations/machine.h"
#include "stations/plates/plate.h"

namespace pan {

class Holder : public KitchenPiece {
 public:
  /// What a tap does. A holder whose ingredient is locked ignores it.
  void AddIngredient();
  void ScaleIngredient() { Bounce(); }

  void OnSelect() override { AddIngredient(); }
  KitchenNeeds Needs() const override { return {.ingredients = {IngredientId()}}; }

  bool isIngredientUnlocked = false;

 protected:
  explicit Holder(const StockRules& rules) : KitchenPiece(SetUpOrder::Holders, rules.upgrade), rules(rules) {}

  void OnLoaded() override;
  virtual int IngredientId() const = 0;
  virtual void Dispense() = 0;
  PieceView DescribeSupply(Output output, std::vector<Ref<KitchenPiece>> feeds) const;

 private:
  void SetUp() override;

  StockRules rules;
};

/// Starts the first free station with the ingredient `id`.
class StationHolder : public Holder {
 public:
  PieceView Describe() const override { return DescribeSupply(Output::Station, Available(machines)); }

  Machines machines;
  Sound clickAudio{"kitchen/place"};
  FIELDS(machines, clickAudio)

 protected:
  explicit StationHolder(const StockRules& rules) : Holder(rules) {}

 private:
  int IngredientId() const override { return id; }
  void Dispense() override;
};

class IngredientHolder final : public StationHolder {
 public:
  IngredientHolder() : StationHolder(StockRules{}) {}
};

class IngredientKingCrabController final : public StationHolder {
 public:
  IngredientKingCrabController() : StationHolder(StockRules{}) {}
};

/// Its `id` is also the dish that the chicken station then cooks.
class IngredientHauChicken final : public StationHolder {
 public:
  IngredientHauChicken() : StationHolder({.upgradeCheck = UpgradeCheck::None}) {}
};

struct ToppingRules {
  StockRules stock;
  /// Whether a topping that no dish takes shows what is missing.
  bool hints = true;
};

/// Adds the ingredient `foodId` to the first plated dish that takes it.
class Topping : public Holder {
 public:
  /// Hops, to say that this ingredient goes on before the one that was tapped.
  void CookingWarning();

  PieceView Describe() const override { return DescribeSupply(Output::PlatedDish, Available(plates)); }

  int foodId = 10;
  Plates plates;
  /// The toppings that must go on before this one.
  std::vector<Ref<Topping>> priorityIngredient;
  Sound cookingWarningAudio{"ui/deny"};
  FIELDS(foodId, plates, priorityIngredient, cookingWarningAudio)

 protected:
  explicit Topping(const ToppingRules& rules) : Holder(rules.stock), hints(rules.hints) {}

 private:
  int IngredientId() const override { return foodId; }
  void Dispense() override;
  void ShowWhatIsMissing();

  bool hints;
};

class ToppingIngredient final : public Topping {
 public:
  ToppingIngredient() : Topping({.stock = {.upgradeCheck = UpgradeCheck::SettleAndSave}}) {}
};

class ToppingIngredientPizza final : public Topping {
 public:
  ToppingIngredientPizza() : Topping({.stock = {.upgradeCheck = UpgradeCheck::SettleAndSave}, .hints = false}) {}
};

class AsparagusIngredientPlate final : public Topping {
 public:
  AsparagusIngredientPlate() : Topping({.stock = {.whenLocked = WhenLocked::HideAll, .upgrade = {.wait = 5}}}) {}
};

}  // namespace pan
