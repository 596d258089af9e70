/*
 * Plays the new truck's animations after an upgrade and closes that overlay by itself after three
 * seconds.
 */
#include "progression/truck/truck_overlays.h"

#include "engine/animation/animator.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"

namespace pan {
namespace {

constexpr double kShowSeconds = 3;

}  // namespace

REGISTER_COMPONENT(IceCreamCarController, UIView);
REGISTER_COMPONENT(IceCreamPanelController, UIView);

void IceCreamCarController::Init(int iceCreamLevel) {
  EffectCar->SetSkin(std::to_string(iceCreamLevel));
  EffectCar->Play("idle-claim");
  EffectCar->Queue("click_claim");
  EffectHuman->Play("idle");
  EffectHuman->Queue("idle3");
  // Levels count from 0 in the code and from 1 for the player, so the first upgrade wears skin "1"
  // but reads 2.
  levelText->text = Tr("common_level") + fmt::format(" {}", iceCreamLevel + 1);
  AfterReal(kShowSeconds, [this] { Close(); });
}

}  // namespace pan
