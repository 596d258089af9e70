/*
 * Spends an ice cream for an impatient customer and plays its flight. The request is answered at
 * once, while a routine throws the cone, waits briefly, then tells the customer and brings the
 * badge back with the new count.
 */
#include "play/items/ice_cream_item.h"

#include "core/audio/audio_controller.h"
#include "core/player/data_controller.h"
#include "engine/animation/tween.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "play/customers/customer_controller.h"

namespace pan {

REGISTER_COMPONENT(IceCreamItem, Component);

namespace {

constexpr int kItem = ItemId::kIceCream;
constexpr float kFlightSeconds = 0.5;
constexpr double kCheerDelay = 0.25;
constexpr Vec2 kMouth{0, 1.5_wu};

}  // namespace

void IceCreamItem::Start() {
  ShowQuantity();
  node.SetActive(DataController::instance->IsItemUnlocked(kItem));
}

bool IceCreamItem::CanUseIceCreamToCustomer(CustomerController& customer) {
  DataController& data = *DataController::instance;
  if (isTut || !data.IsItemUnlocked(kItem) || data.GetItemQuantity(kItem) <= 0) return false;
  // Paid before the routine starts, so another customer asking during the flight meets the reduced
  // stock.
  data.UseItem(kItem);
  StartRoutine(DoIceCreamEffect(customer));
  return true;
}

Routine IceCreamItem::DoIceCreamEffect(Ref<CustomerController> customer) {
  // Hides the badge, which is the label's parent, until ShowQuantity turns it on again with the
  // new number.
  itemQuantity->node.Parent()->SetActive(false);
  AudioController::instance->PlaySfx(useAudio);
  const Ref<Node> cone = iceCreamProp.Instantiate(node.SceneRoot());
  cone->SetWorldPosition(node.WorldPosition());
  // The target is read once, at launch. The callback holds its own reference to the cone, since
  // the routine may finish before the flight does.
  Tween::MoveWorld(*cone, customer->node.WorldPosition() + kMouth, kFlightSeconds).Then([cone] { cone->Destroy(); });
  // Half the flight's length, so the customer need not wait for the cone to land.
  co_await WaitReal(kCheerDelay);

  customer->OnIceCreamActive();
  ShowQuantity();
}

void IceCreamItem::ShowQuantity() {
  itemQuantity->SetText(DataController::instance->GetItemQuantity(kItem));
  itemQuantity->node.Parent()->SetActive(true);
}

}  // namespace pan
