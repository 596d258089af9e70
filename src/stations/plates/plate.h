#pragma once

#include "engine/audio/sound.h"
#include "stations/base/kitchen_piece.h"

namespace pan {

class Food;

/// When a plate's tap area is on.
enum class PlateTaps { Always, FromFirstDish, WhileFilled };
ENUM_NAMES(PlateTaps, Always, FromFirstDish, WhileFilled);

/// When a plate takes on the look of its level.
enum class PlateLook {
  /// When a group or a `PlateSpriteController` says so.
  WhenTold,
  AtStart,
  /// The plate itself is not seen, only what stands on it.
  Hidden,
};

struct PlateRules {
  PlateLook look = PlateLook::WhenTold;
  PlateTaps taps = PlateTaps::Always;
  /// Otherwise it stays at level 1.
  bool hasLevels = true;
  bool autoServes = true;
};

/// Where a dish waits between a station and a customer, and is completed with toppings. A tap hands it over, and so
/// does the auto-serve booster as soon as somebody wants it.
class Plate : public KitchenPiece {
 public:
  /// Puts a new dish on an empty plate.
  virtual bool StoreCookedFood(int foodId);
  /// Returns false, with nothing changed, unless the dish here and that ingredient make a recipe.
  virtual bool AddIngredient(int ingredientId);
  /// Serves the dish if it is wanted; a double tap on one that is not throws it away.
  virtual void ServeFood();
  /// The same without the sound, for a dispenser that serves from its plates. Returns whether the dish has left.
  bool HandOver();

  bool IsEmpty() const { return !activeFood; }
  void ScalePlate() { Bounce(); }
  /// Hops and vibrates, to show why a tap elsewhere came to nothing.
  void Pulse();

  void OnSelect() override { ServeFood(); }
  PieceView Describe() const override;
  KitchenNeeds Needs() const override { return {.stations = {id}}; }

  Sound addIngredientSfx{"kitchen/plate"};
  Sound foodServeSfx{"play/serve"};
  Template autoServeEffect{"AutoServeEffect"};
  PlateTaps taps;
  FIELDS(addIngredientSfx, foodServeSfx, autoServeEffect, taps)

  Ref<Food> activeFood;

 protected:
  explicit Plate(const PlateRules& rules);

  void SetUp() override;
  virtual int ReadLevel() const;
  /// Each frame under the auto-serve booster. Returns whether a dish went to a customer.
  virtual bool AutoServe();
  /// Forgets a dish that has gone back to the pool.
  void Clear();

 private:
  void Update() final;
  void Hold(Food& food);

  PlateRules rules;
};

/// The plates of a station or holder, in the order they are tried. Those that the player does not own are inactive,
/// and these functions pass them by.
using Plates = std::vector<Ref<Plate>>;

bool StoreOnFirst(const Plates& plates, int foodId);
void StoreOnAll(const Plates& plates, int foodId);
bool AddToFirst(const Plates& plates, int ingredientId);
Ref<Plate> FirstEmpty(const Plates& plates);
Ref<Plate> FirstFilled(const Plates& plates);
/// For a `PieceView`.
std::vector<Ref<KitchenPiece>> Available(const Plates& plates);

}  // namespace pan
