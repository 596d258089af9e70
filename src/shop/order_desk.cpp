#include "shop/order_desk.h"

#include <algorithm>
#include <map>

#include "core/find_in.h"
#include "core/player/data_controller.h"
#include "core/prefs.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/data/data_folder.h"
#include "engine/data/preferences.h"
#include "engine/data/record.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "platform/purchase_button.h"
#include "platform/store.h"
#include "shop/iap_pack_helper.h"

namespace pan {

REGISTER_COMPONENT(OrderDesk, Component);

namespace {

/// The orders that the preferences hold the pay of, separated by blanks.
const StringPref kGrantedOrders{"granted_orders"};

std::map<std::string, OrderDesk::Step>& Steps() {
  static std::map<std::string, OrderDesk::Step> steps;
  return steps;
}

std::vector<std::string> PreferenceMarks() { return Words(kGrantedOrders.Get()); }

void SetPreferenceMarks(const std::vector<std::string>& marks) {
  std::string text;
  for (const std::string& mark : marks) text += (text.empty() ? "" : " ") + mark;
  if (text.empty()) return kGrantedOrders.Delete();
  kGrantedOrders.Set(text);
}

std::vector<std::string>& SaveMarks() { return DataController::instance->GetGameData().grantedOrders; }

/// The purchase totals of the save and of the preferences, or parts of them.
struct Totals {
  double save = 0;
  double preferences = 0;
};

// Each file's total, less the open orders that it holds, is what it has paid of the orders closed. A file begun
// afresh, or one that lost a purchase to a kill before the desk kept marks, knows fewer of them, never more, so the
// larger is what was paid; each file then counts the open orders that it holds on top.
Totals Matched(Totals totals, Totals open) {
  const double closed = std::max({totals.save - open.save, totals.preferences - open.preferences, 0.0});
  return {.save = closed + open.save, .preferences = closed + open.preferences};
}

float PriceOf(const Order& order, std::optional<float> price) {
  return price ? *price : IAPPackHelper::GetPackPrice(order.productId);
}

}  // namespace

void OrderDesk::AddStep(const std::string& name, Step step) { Steps()[name] = std::move(step); }

// The button owns what it is told, so it outlives each call.
void OrderDesk::Sell(PurchaseButton& button, std::function<OrderGrant()> grant) {
  button.Describe([grant = std::move(grant), &button] {
    OrderGrant order = grant();
    order.price = IAPPackHelper::GetPackPrice(button.ProductId());
    return ToJson(order);
  });
}

void OrderDesk::Sell(const Node& seller, std::function<OrderGrant()> grant) {
  const std::vector<Ref<PurchaseButton>> buttons = seller.GetAllInChildren<PurchaseButton>(Search::All);
  if (buttons.empty()) return Log::Error("{} has no purchase button to sell with", seller.Path());
  for (const Ref<PurchaseButton>& button : buttons) Sell(*button, grant);
}

void OrderDesk::OnTakeCharge() {
  Store::Get().purchaseCompleted.Connect(*this, [this](const Order& order) { Take(order); });
  DataController::instance->onSaveRead.Connect(*this, [this] { TakeOpenOrders(); });
  DataController::instance->onSaveReplaced.Connect(*this, [] { MatchTotals(Store::Get().OpenOrders()); });
}

void OrderDesk::MatchTotals(const std::vector<Order>& open) {
  Totals held;
  for (const Order& order : open) {
    const std::optional<OrderGrant> grant = TryFromJson<OrderGrant>(order.payload);
    const float price = PriceOf(order, grant ? grant->price : std::nullopt);
    if (Holds(SaveMarks(), order.orderId)) held.save += price;
    if (Holds(PreferenceMarks(), order.orderId)) held.preferences += price;
  }
  float& saved = DataController::instance->GetGameData().userIapValue;
  const Totals matched = Matched({.save = saved, .preferences = prefs::kUserIapValue.Get()}, held);
  saved = static_cast<float>(matched.save);
  if (matched.preferences > 0) prefs::kUserIapValue.Set(static_cast<float>(matched.preferences));
}

void OrderDesk::TakeOpenOrders() {
  const std::vector<Order> open = Store::Get().OpenOrders();
  // Marks of orders that the store has closed since are of no more use.
  const auto isClosed = [&](const std::string& mark) { return !FindIn(open, &Order::orderId, mark); };
  std::erase_if(SaveMarks(), isClosed);
  std::vector<std::string> marks = PreferenceMarks();
  std::erase_if(marks, isClosed);
  SetPreferenceMarks(marks);
  MatchTotals(open);
  for (const Order& order : open) Take(order);
}

void OrderDesk::Take(const Order& order) {
  DataController& data = *DataController::instance;
  // Before the player's data is loaded there is nothing to pay into; the load hands the store's open orders over.
  if (!data.IsLoaded() || FindIn(writing, &Writing::orderId, order.orderId)) return;
  const bool inSave = Holds(SaveMarks(), order.orderId);
  const bool inPreferences = Holds(PreferenceMarks(), order.orderId);
  if (inSave && inPreferences) return Close(order.orderId);
  std::string problem;
  const std::optional<OrderGrant> grant = TryFromJson<OrderGrant>(order.payload, &problem);
  if (!grant) {
    // Left open: a later version of the game may know what it meant.
    return Log::Error("order {} of {} says nothing that can be paid: {}", order.orderId, order.productId, problem);
  }
  Pay(order, *grant, inSave, inPreferences);
  writing.push_back(Write(order.orderId));
}

// A file that already holds the pay keeps it as it was: the grant runs in full and that file's part is undone.
void OrderDesk::Pay(const Order& order, const OrderGrant& grant, bool inSave, bool inPreferences) {
  DataController& data = *DataController::instance;
  Preferences& preferences = Preferences::Get();
  const GameData saved = inSave ? data.GetGameData() : GameData();
  const Preferences::Tables kept = inPreferences ? preferences.All() : Preferences::Tables();

  // The seller's step first, so that it still sees the marks of a first purchase unset.
  if (!grant.rules.step.empty()) {
    const auto step = Steps().find(grant.rules.step);
    if (step == Steps().end()) {
      Log::Error("order {} asks for an unknown step {}", order.orderId, grant.rules.step);
    } else {
      step->second(grant);
    }
  }
  GrantPurchase(order.productId, grant.contents, grant.rules);
  data.AddPurchase(PriceOf(order, grant.price));

  if (inSave) data.GetGameData() = saved;
  if (inPreferences) preferences.Restore(kept);
  AddOnce(SaveMarks(), order.orderId);
  std::vector<std::string> marks = PreferenceMarks();
  AddOnce(marks, order.orderId);
  SetPreferenceMarks(marks);
  data.onDataChange.Emit();
}

OrderDesk::Writing OrderDesk::Write(std::string orderId) {
  DataController::instance->SaveNow();
  return {.orderId = std::move(orderId), .mark = DataFolder::Get().Mark()};
}

// A pay that the disk refuses stays with the folder, which tries it again with every later change; the order stays
// open with the store until it lands, so that a kill meanwhile leaves it to the next start.
void OrderDesk::Update() {
  std::erase_if(writing, [](const Writing& order) {
    if (DataFolder::Get().ProgressOf(order.mark) != DataFolder::Progress::Written) return false;
    Close(order.orderId);
    return true;
  });
}

// The marks go with the next save: until then they only guard an order that the store no longer holds.
void OrderDesk::Close(const std::string& orderId) {
  Store::Get().Acknowledge(orderId);
  std::erase(SaveMarks(), orderId);
  std::vector<std::string> marks = PreferenceMarks();
  std::erase(marks, orderId);
  SetPreferenceMarks(marks);
}

}  // namespace pan
