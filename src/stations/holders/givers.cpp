#include "stations/holders/givers.h"

#include "engine/animation/tween.h"
#include "engine/scene/registry.h"
#include "play/dishes/food.h"
#include "stations/base/level_in_play.h"

namespace pan {
namespace {

constexpr float kFlightSeconds = 0.4;
constexpr float kSecondsBetweenLooks = 0.15;
/// How far in front of its plate a portion flies.
constexpr float kFlightDepth = 0.1;

}  // namespace

REGISTER_COMPONENT(Giver, Machine);
REGISTER_COMPONENT(BunMachine, Giver);
REGISTER_COMPONENT(BunMachine16, Giver);
REGISTER_COMPONENT(IngredientsPizzaHolder, Giver);

void Giver::OnLoaded() {
  RequirePart(body, "Body");
  if (plates.empty()) throw Error("\"{}\" has no plates", node.name);
}

void Giver::SetUp() {
  isIngredientUnlocked = OpenStock(*this, Hub(), IngredientId(), rules.stock);
  if (rules.automatic) StartRoutine(KeepPlatesSupplied(*rules.automatic));
}

void Giver::OnSelect() {
  const bool givesOnTap = !rules.automatic;
  if (givesOnTap && !(isPlaying && isIngredientUnlocked)) return;
  ScaleIngredient();
  PlaySfx(clickAudio);
  if (givesOnTap) ServeFood();
}

bool Giver::ServeFood() {
  if (StoreOnFirst(plates, foodId)) return true;
  if (!rules.automatic) plates.at(0)->Pulse();
  return false;
}

Routine Giver::KeepPlatesSupplied(AutoGiving pace) {
  // The plates show themselves as the kitchen sets up. After that each turn begins as the last one's pause ends, so
  // that a row of empty plates fills at an even pace; the pause always lasts a frame or more.
  co_await NextFrame();
  while (true) {
    float pause = kSecondsBetweenLooks;
    if (const Ref<Plate> plate = FirstEmpty(plates)) {
      FlyPortionTo(*plate, pace);
      co_await Wait(pace.delivery);
      plate->StoreCookedFood(foodId);
      pause += pace.rest;
    }
    co_await Wait(pause);
  }
}

// The flying portion is only a picture: the plate makes a dish of its own.
void Giver::FlyPortionTo(const Plate& plate, const AutoGiving& pace) {
  if (pace.bounces && isPlaying && isIngredientUnlocked) ScaleIngredient();
  const Ref<Food> portion = SpawnFood(foodId, node);
  if (!portion) return;

  const size_t index = std::find(plates.begin(), plates.end(), &plate) - plates.begin();
  if (index < pace.landingScales.size()) {
    Tween::Scale(portion->node, pace.landingScales[index], kFlightSeconds).Eased(Ease::OutQuint);
  }
  portion->node.SetWorldZ(plate.node.WorldZ() - kFlightDepth);
  Tween::MoveWorld(portion->node, plate.node.WorldPosition(), kFlightSeconds).Eased(Ease::OutQuint).Then([portion] {
    portion->node.z = 0;
    portion->DisposeFood();
  });
}

PieceView Giver::Describe() const {
  PieceView view{.kind = PieceKind::Holder,
                 .isUnlocked = isIngredientUnlocked,
                 .trigger = rules.automatic ? Trigger::Itself : Trigger::Tap,
                 .output = Output::EmptyPlate,
                 .foodId = foodId,
                 .feeds = Available(plates)};
  DescribeTap(view, !rules.automatic && isPlaying ? TapAction::Pass : TapAction::None);
  return view;
}

}  // namespace pan
