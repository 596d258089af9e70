/// What a kitchen asks of the level around it.
#pragma once

#include "engine/audio/sound.h"
#include "engine/base/ref.h"

namespace pan {

class Food;
class Node;
struct LevelData;

/// Throws when no level was chosen.
const LevelData& LevelInPlay();
bool IsBoosterActive(int itemId);

/// Whether a seated customer is waiting for that dish.
bool IsWanted(int foodId);
/// A food from the pool, at the origin of `parent`. A dish that the kitchen lacks is logged, and answered with none.
Ref<Food> SpawnFood(int foodId, Node& parent);
/// Gives the food to the least patient customer who wants it, and returns it to the pool.
void ServeToCustomer(Food& food);
/// Makes a dish at `place` just to serve it. Returns false when nobody wants one.
bool ServeFresh(int foodId, Node& place);

/// On the channel that all effects share.
void PlaySfx(Sound clip);
void Vibrate();

}  // namespace pan
