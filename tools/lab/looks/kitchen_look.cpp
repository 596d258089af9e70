// What `look` shows of a kitchen: the customers, and each plate and station.
#include "engine/scene/scenes.h"
#include "lab/commands.h"
#include "play/customers/customer_controller.h"
#include "play/customers/customer_factory.h"
#include "play/customers/seat_controller.h"
#include "stations/base/kitchen_piece.h"

namespace pan::lab {
namespace {

Value Dishes(const std::vector<int>& dishes) {
  Value list = Value::List();
  for (const int dish : dishes) list.Push(dish);
  return list;
}

/// Seats count from 1, in the kitchen's order; 0 for a customer who has none.
int SeatNumber(const CustomerFactory& factory, const CustomerController& customer) {
  // The distance from the first seat counts from 0, so the third seat gives 2 + 1 = 3.
  const auto seat = std::ranges::find(factory.seats, customer.seatTarget);
  return seat == factory.seats.end() ? 0 : static_cast<int>(seat - factory.seats.begin()) + 1;
}

// Leaving is tested first, so it wins even if the customer is still marked as waiting. One with
// neither mark is "coming".
std::string_view Doing(const CustomerController& customer) {
  if (customer.isLeaving) return "leaving";
  return customer.isWaiting ? "waiting" : "coming";
}

}  // namespace

LOOK_PART("customers") {
  const Ref<CustomerFactory> factory = CustomerFactory::instance;
  // Without a factory the part stays unset, whereas a kitchen with nobody in it yields an empty
  // list.
  if (!factory) return;
  part = Value::List();
  for (const auto& customer : factory->activeCustomers) {
    if (!customer) continue;
    // The reference is to the entry inside the list, so the keys set further down reach the
    // output. A copy would lose them.
    Value& item = part.Push(Value::Map({{"seat", SeatNumber(*factory, *customer)},
                                        {"doing", Doing(*customer)},
                                        {"orders", Dishes(customer->foodOrders)}}));
    // Patience runs from the moment the customer sits down.
    if (!customer->isWaiting) continue;
    // These two keys depend on isWaiting alone, not on "doing", so a leaving customer who is still
    // marked as waiting has them too.
    item.Set("patience", Rounded(customer->remainTime));
    item.Set("share", Rounded(customer->Patience()));
  }
}

LOOK_PART("pieces") {
  const std::vector<Ref<KitchenPiece>> pieces = FindComponents<KitchenPiece>();
  if (pieces.empty()) return;
  part = Value::List();
  for (const auto& piece : pieces) {
    // One description serves the whole entry, so its state, times and tap belong to the same
    // moment.
    const PieceView view = piece->Describe();
    // Locked pieces are left out, so an empty list means that every piece is locked, while no part
    // at all means that there are no pieces.
    if (!view.isUnlocked) continue;
    Value& item = part.Push(Value::Map({{"path", piece->node.Path()},
                                        {"kind", EnumName(view.kind)},
                                        {"id", piece->id},
                                        {"state", EnumName(view.state)},
                                        {"dishes", Dishes(view.dishes)}}));
    // The test is for presence, not size: a time of 0 is still written, and a missing key means
    // that the piece gave no such time.
    if (view.readyIn) item.Set("readyIn", Rounded(*view.readyIn));
    if (view.burnsIn) item.Set("burnsIn", Rounded(*view.burnsIn));
    if (view.tap != TapAction::None) item.Set("tap", EnumName(view.tap));
    if (view.tapPoint) item.Set("point", InPixels(*view.tapPoint));
  }
}

}  // namespace pan::lab
