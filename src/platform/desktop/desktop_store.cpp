/*
 * Runs a purchase from a confirmation sheet to a stored order. `Purchase` numbers the order and
 * announces it, `TakePayment` asks the player, and `Finish` either reports the failure or puts the
 * order in the book and waits for the disk. `Refuse` takes the order out again if the write fails.
 * Completed orders stay in the book, across restarts too, until `Acknowledge` removes them. The
 * book is loaded on first use by `Orders`, which has to run before `WriteOrders`.
 */
#include "platform/desktop/desktop_store.h"

#include "engine/base/log.h"
#include "engine/data/data_folder.h"
#include "engine/data/preferences.h"
#include "engine/data/record.h"
#include "platform/desktop/answers.h"
#include "platform/desktop/sheets.h"
#include "platform/journal.h"

namespace pan {
namespace {

const IntPref kOrderCount{"desktop_order_count"};
constexpr std::string_view kOrdersFile = "store_orders.json";

/// Runs `then` with the first frame at which every change queued up to `mark` is on the disk (true), or the disk has
/// refused them (false).
void WhenWritten(uint64_t mark, std::function<void(bool written)> then) {
  Answers::Later([mark, then = std::move(then)]() mutable {
    const DataFolder::Progress progress = DataFolder::Get().ProgressOf(mark);
    // Still pending, so the check queues itself again and hands the callback along. The lambda is
    // `mutable` so that the callback can be moved out.
    if (progress == DataFolder::Progress::Pending) return WhenWritten(mark, std::move(then));
    then(progress == DataFolder::Progress::Written);
  });
}

}  // namespace

void DesktopStore::Initialize(const std::vector<StoreProduct>& onSale) {
  // A repeated id takes the later entry, and a second call adds to the products without removing
  // earlier ones.
  for (const StoreProduct& product : onSale) products[product.id] = product;
  initialized = true;
  Journal::Get().Note("store", "Initialize", Value::Map({{"products", static_cast<int>(onSale.size())}}));
}

std::string DesktopStore::LocalizedPrice(const std::string& productId) const {
  Journal::Get().Note("store", "LocalizedPrice", Value::Map({{"productId", productId}}));
  return HasProduct(productId) ? fmt::format("${:.2f}", products.at(productId).price) : "";
}

void DesktopStore::Purchase(const std::string& productId, std::string payload, Done done) {
  Book& orders = Orders();
  // The count is kept in two places, and the higher one wins: 3 in the book and 5 in the
  // preference give `desktop-6`. A cancelled order writes only the preference, so the book alone
  // could hand out its number again after a restart.
  orders.lastOrder = std::max(orders.lastOrder, kOrderCount.Get()) + 1;
  kOrderCount.Set(orders.lastOrder);
  const Order order{
      .orderId = fmt::format("desktop-{}", orders.lastOrder), .productId = productId, .payload = std::move(payload)};
  purchaseStarted.Emit(order);
  // The order was already announced as started, so these refusals go through `Finish` too, which
  // reports them as failed.
  if (!initialized) return Finish(order, PurchaseStatus::StoreUnavailable, done);
  if (paying) return Finish(order, PurchaseStatus::AnotherPurchasePending, done);
  if (!HasProduct(productId)) return Finish(order, PurchaseStatus::ProductUnavailable, done);

  paying = true;
  // `paying` is cleared only here, so a `TakePayment` that never calls back would have every later
  // purchase answered with `AnotherPurchasePending`.
  TakePayment(products.at(productId), [this, order, done](PurchaseStatus status) {
    paying = false;
    Finish(order, status, done);
  });
}

void DesktopStore::TakePayment(const StoreProduct& product, Done done) {
  ShowSheet({.title = Tr("platform_store_title"),
             .icon = "platform/icons:bag",
             .heading = product.titleKey.empty() ? Text(product.id) : Tr(product.titleKey),
             .body = Tr("platform_store_body", LocalizedPrice(product.id)),
             .confirm = Tr("common_confirm"),
             .cancel = Tr("common_cancel")},
            [done](bool confirmed) { done(confirmed ? PurchaseStatus::Completed : PurchaseStatus::UserCancelled); });
}

void DesktopStore::Finish(const Order& order, PurchaseStatus status, Done done) {
  Journal::Get().Note(
      "store", "Purchase",
      Value::Map({{"productId", order.productId}, {"orderId", order.orderId}, {"status", static_cast<int>(status)}}));
  if (status != PurchaseStatus::Completed) {
    Answers::Later([this, order, status] { purchaseFailed.Emit(order, status); });
    return Answers::Post(std::move(done), status);
  }
  // The order is reported only once its record would survive the game being killed at once; an order that cannot
  // be recorded is not charged.
  Orders().open.push_back(order);
  WriteOrders();
  // The mark is taken after `WriteOrders`, so that the wait covers the change just queued.
  WhenWritten(DataFolder::Get().Mark(), [this, order, done](bool written) {
    if (!written) return Refuse(order, done);
    purchaseCompleted.Emit(order);
    if (done) done(PurchaseStatus::Completed);
  });
}

// The book is written without the order at once, so that the refused change, when it lands, never holds it and no
// later start delivers it.
void DesktopStore::Refuse(const Order& order, Done done) {
  Log::Warning("order {} of {} is refused: its record cannot be written", order.orderId, order.productId);
  std::erase_if(Orders().open, [&](const Order& open) { return open.orderId == order.orderId; });
  WriteOrders();
  const StoreProduct& product = products.at(order.productId);
  ShowSheet({.title = Tr("platform_store_title"),
             .icon = "kit/icons:warning",
             .heading = product.titleKey.empty() ? Text(product.id) : Tr(product.titleKey),
             .body = Tr("platform_store_not_recorded"),
             .confirm = Tr("common_ok")});
  Journal::Get().Note("store", "Refuse", Value::Map({{"orderId", order.orderId}}));
  // Emitted directly, since `WhenWritten` has already left the call to `Purchase` behind.
  purchaseFailed.Emit(order, PurchaseStatus::StoreUnavailable);
  if (done) done(PurchaseStatus::StoreUnavailable);
}

void DesktopStore::Acknowledge(const std::string& orderId) {
  Book& orders = Orders();
  // An unknown or already acknowledged id changes nothing and writes nothing.
  if (std::erase_if(orders.open, [&](const Order& order) { return order.orderId == orderId; }) == 0) return;
  Journal::Get().Note("store", "Acknowledge", Value::Map({{"orderId", orderId}}));
  WriteOrders();
}

std::vector<Order> DesktopStore::OpenOrders() const { return Orders().open; }

DesktopStore::Book& DesktopStore::Orders() const {
  if (book) return *book;
  // Made empty first, so that a missing, unreadable or malformed file leaves a usable book with no
  // orders.
  book.emplace();
  const FileContents file = DataFolder::Get().Read(kOrdersFile);
  if (file.IsMissing()) return *book;
  try {
    // Thrown here so that a read failure takes the same path as bad JSON.
    if (!file) throw Error("{}", file.problem);
    *book = FromJson<Book>(file.bytes);
  } catch (const Error& error) {
    DataFolder::Get().SetAside(
        kOrdersFile, fmt::format("cannot be used ({}), so the store begins with no open orders", error.what()));
  }
  return *book;
}

void DesktopStore::WriteOrders() { DataFolder::Get().Write(kOrdersFile, ToJson(*book, JsonStyle::Indented)); }

}  // namespace pan
