/*
 * Passes a kitchen's questions and requests on to the controllers of the level, its customers, its
 * food and its sound. ServeFresh chains several of them: it asks whether a dish is wanted, spawns
 * it, serves it and gives it back.
 */
#include "stations/base/level_in_play.h"

#include "core/audio/audio_controller.h"
#include "core/player/level_data_controller.h"
#include "play/customers/customer_factory.h"
#include "play/dishes/food_factory.h"

namespace pan {

const LevelData& LevelInPlay() {
  const LevelPtr& level = LevelDataController::instance->currentLevel;
  if (!level) throw Error("a kitchen was opened without a level");
  return *level;
}

bool IsBoosterActive(int itemId) { return LevelDataController::instance->CheckItemActive(itemId); }

bool IsWanted(int foodId) { return CustomerFactory::instance->CheckFood(foodId); }

Ref<Food> SpawnFood(int foodId, Node& parent) {
  const Ref<Food> food = FoodFactory::instance->SpawnFoodById(foodId, parent);
  if (!food) Log::Error("{}: this kitchen has no dish {}", parent.Path(), foodId);
  return food;
}

void ServeToCustomer(Food& food) {
  CustomerFactory::instance->ServeFood(food);
  // The food goes back only after the customer has been served with it, so callers must not use it
  // after this call.
  food.DisposeFood();
}

bool ServeFresh(int foodId, Node& place) {
  // Asking first keeps an unwanted dish from being spawned at all. A dish that the kitchen lacks
  // also ends in false.
  if (!IsWanted(foodId)) return false;
  const Ref<Food> food = SpawnFood(foodId, place);
  if (food) ServeToCustomer(*food);
  return static_cast<bool>(food);
}

void PlaySfx(Sound clip) { AudioController::instance->PlaySfx(clip); }

void Vibrate() { AudioController::instance->Vibrate(); }

}  // namespace pan
