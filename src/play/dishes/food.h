#pragma once

#include <string_view>
#include <vector>

#include "core/widgets/double_tap.h"
#include "engine/scene/component.h"
#include "play/dishes/cookbook.h"

namespace pan {

/// Plays the animations of a food or a product: "FoodAppear", a short pop, and "Idle".
class FoodAnimatorController final : public Component {
 public:
  void Play(std::string_view animationState);

 private:
  void OnDisable() override;
};

/// A cooked dish on a plate or in a station. Foods come from the `FoodFactory` and go back to it.
class Food : public Component {
 public:
  int FoodId() const { return foodBase.foodId; }
  const std::vector<int>& IngredientIds() const { return foodBase.ingredientIds; }
  /// What a customer pays for it, before boosters.
  int GetFoodValue(bool isEvent) const;

  /// The dish with one more ingredient, which takes this one's place under the same parent. Empty, with nothing
  /// changed, when there is no such recipe.
  virtual Ref<Food> MergeFood(int ingredientId) = 0;
  /// The player's tap. Returns whether the dish has left its plate.
  virtual bool OnClick() = 0;

  /// Plays "FoodAppear".
  void Appear();
  /// Hides the food and returns it to the pool.
  void DisposeFood();

  FoodBaseScriptableObject foodBase;
  /// Its taps since it was spawned.
  DoubleTap doubleTap;
};

/// The ordinary dish: a tap serves it to whoever wants it, and when nobody does a double tap throws it away.
class ComonFood final : public Food {
 public:
  Ref<Food> MergeFood(int ingredientId) override;
  bool OnClick() override;

  /// True for a dish that can *not* be thrown away.
  bool isToss = false;
};

/// A drink that its dispenser serves: it takes no ingredient, and a tap on it only reports success.
class Coffee final : public Food {
 public:
  Ref<Food> MergeFood(int /*ingredientId*/) override { return nullptr; }
  bool OnClick() override { return true; }
};

}  // namespace pan
