/*
 * Drives the order bubble of one seat: opening it, showing patience as a bar, and telling where
 * each dish goes.
 */
#include "play/customers/seat_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "play/customers/order_factory.h"

namespace pan {

REGISTER_COMPONENT(SeatController, Component);

namespace {

constexpr float kRestlessFrom = 0.5;
constexpr float kLeavingFrom = 0.2;

}  // namespace

void SeatController::OpenBubble() {
  tickIcon->SetActive(false);
  orderBoard->SetActive(true);
  UpdateWaitBar(1);
  orderAnimator->Stop();
}

void SeatController::UpdateWaitBar(float fillAmount) {
  frontBar->picture = frontBars[fillAmount > kRestlessFrom ? 0 : fillAmount > kLeavingFrom ? 1 : 2];
  frontBar->fill = Clamp01(fillAmount);
}

void SeatController::Play(std::string_view anim) { orderAnimator->Play(anim); }

Node& SeatController::GetProductPos(int index, int total) const {
  // Both parts of the index keep an order symmetric: three dishes take anchors 0, 2 and 4, two
  // take 1 and 3, and a single one takes 2.
  if (total > kMaxDishesPerOrder) throw Error("a bubble cannot show {} dishes", total);
  // Every other anchor, centred on the middle one.
  return *productsPos.at(kMaxDishesPerOrder - total + 2 * index);
}

}  // namespace pan
