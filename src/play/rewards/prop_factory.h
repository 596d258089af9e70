/*
 * Gives each kind of flying reward its own template and its own key in one shared pool. The public
 * methods pick the pair and pass it to Spawn, which stamps the key on the prop before starting it.
 * When the flight ends, the prop calls Dispose, and that key leads it back to its own kind.
 */
#pragma once

#include "engine/scene/template.h"
#include "play/keyed_pool.h"
#include "play/rewards/prop.h"

namespace pan {

/// Makes and reuses the flying rewards of one level.
class PropFactory final : public Component, public SingleInstance<PropFactory> {
 public:
  void SpawnCoin(int value, Flight flight) { Spawn(Kind::Coin, coinPrefab, value, std::move(flight)); }
  void SpawnHeart(int value, Flight flight) { Spawn(Kind::Heart, heartPrefab, value, std::move(flight)); }
  void SpawnDish(int foodId, Flight flight) { Spawn(Kind::Dish, dishPrefab, foodId, std::move(flight)); }
  void SpawnDishPropEvSuperChef(int value, Flight flight) {
    Spawn(Kind::SuperChef, dishPropEvSuperChefPrefab, value, std::move(flight));
  }
  void Dispose(Prop& prop) { pool.Put(prop.poolKey, prop); }

  // Spawn requires a Prop on the copied node, so each template must carry one.
  Template coinPrefab;
  Template heartPrefab;
  Template dishPrefab;
  Template dishPropEvSuperChefPrefab;
  FIELDS(coinPrefab, heartPrefab, dishPrefab, dishPropEvSuperChefPrefab)

 private:
  enum class Kind { Coin, Heart, Dish, SuperChef };

  // Prop finds the factory through this instance when it lands.
  void Awake() override { ClaimInstance(); }
  void Spawn(Kind kind, const Template& original, int value, Flight flight);

  KeyedPool<Prop> pool;
};

}  // namespace pan
