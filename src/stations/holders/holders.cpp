/*
 * Passes an ingredient from its supply to machines or plates. AddIngredient() checks the unlock
 * that SetUp() recorded, bounces the holder, and leaves the delivery to Dispense(), which
 * StationHolder aims at machines and Topping at plates.
 */
#include "stations/holders/holders.h"

#include "engine/scene/registry.h"
#include "stations/base/level_in_play.h"

namespace pan {

REGISTER_COMPONENT(Holder, KitchenPiece);
REGISTER_COMPONENT(StationHolder, Holder);
REGISTER_COMPONENT(IngredientHolder, StationHolder);
REGISTER_COMPONENT(IngredientKingCrabController, StationHolder);
REGISTER_COMPONENT(IngredientHauChicken, StationHolder);
REGISTER_COMPONENT(Topping, Holder);
REGISTER_COMPONENT(ToppingIngredient, Topping);
REGISTER_COMPONENT(ToppingIngredientPizza, Topping);
REGISTER_COMPONENT(AsparagusIngredientPlate, Topping);

void Holder::OnLoaded() { RequirePart(body, "Body"); }

void Holder::SetUp() { isIngredientUnlocked = OpenStock(*this, Hub(), IngredientId(), rules); }

void Holder::AddIngredient() {
  if (!isIngredientUnlocked) return;
  ScaleIngredient();
  Dispense();
}

PieceView Holder::DescribeSupply(Output output, std::vector<Ref<KitchenPiece>> feeds) const {
  PieceView view{.kind = PieceKind::Holder,
                 .isUnlocked = isIngredientUnlocked,
                 .trigger = Trigger::Tap,
                 .output = output,
                 .foodId = IngredientId(),
                 .feeds = std::move(feeds)};
  DescribeTap(view, TapAction::Pass);
  return view;
}

void StationHolder::Dispense() {
  PlaySfx(clickAudio);
  StoreInFirst(machines, id);
}

void Topping::Dispense() {
  // The order of the tests matters: AddToFirst() does the work, and the hint follows just when no
  // plate took the topping though at least one is available.
  if (!AddToFirst(plates, foodId) && hints && !Available(plates).empty()) ShowWhatIsMissing();
}

void Topping::ShowWhatIsMissing() {
  for (const auto& earlier : priorityIngredient) earlier->CookingWarning();
  // Earlier ingredients, when listed, have given the hint by their warnings; otherwise the first
  // empty plate pulses, if there is one.
  if (!priorityIngredient.empty()) return;
  if (const Ref<Plate> empty = FirstEmpty(plates)) empty->Pulse();
}

void Topping::CookingWarning() {
  Hop({.z = -0.5});
  PlaySfx(cookingWarningAudio);
  Vibrate();
}

}  // namespace pan
