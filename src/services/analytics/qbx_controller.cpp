/*
 * Passes levels, resources, ads, purchases and gift codes on to the game-services SDK. The public
 * log methods are thin: they pick a flow, ad type or status and hand over to the helpers
 * LogResource, LogAd and LogPurchase. The day group comes from APIController's retention counter
 * and the user type from a pref, both read anew for each log, so a change shows in the next one.
 * OnTakeCharge connects the store's signals, and purchases are logged from then on without a
 * caller.
 */
#include "services/analytics/qbx_controller.h"

#include "core/prefs.h"
#include "engine/scene/registry.h"
#include "platform/store.h"
#include "sdk/services/qbx_user.h"
#include "sdk/services/validator_gift_code.h"
#include "services/analytics/api_controller.h"

namespace pan {
namespace {

constexpr int kLastOwnDayGroup = 7;
// Goes into the same status field as the values of PurchaseStatus.
constexpr int kPurchaseStarted = -1;

void LogResource(sdk::FlowType flow, int targetLevel, const std::string& currency, const std::string& detail,
                 int amount) {
  sdk::QBXAnalytics::ResourceLog(std::to_string(targetLevel), flow, currency, "", detail, amount,
                                 QBXController::GetUserGroupDayPlayed(), QBXController::GetUserType(), "");
}

// One ad view is reported twice, to the SDK and as the analytics event "show_ad". The level and
// the player's groups go to the SDK alone.
void LogAd(sdk::AdType adType, const char* kind, int targetLevel, const std::string& adWhere) {
  sdk::QBXAnalytics::AdsLog(std::to_string(targetLevel), adType, adWhere, QBXController::GetUserGroupDayPlayed(),
                            QBXController::GetUserType(), sdk::AdActionType::view, "");
  Analytics::Get().LogEvent("show_ad", {{"location", adWhere}, {"type", kind}});
}

void LogPurchase(const std::string& orderId, const std::string& productName, int status) {
  // Start, completion and failure share this event; the status tells them apart and the order id
  // ties them together.
  sdk::QBXAnalytics::LogEvent("iap_progress",
                              {{"orderId", orderId}, {"productName", productName}, {"status", std::to_string(status)}});
}

}  // namespace

REGISTER_COMPONENT(QBXController, Component);

void QBXController::OnTakeCharge() {
  Store& store = Store::Get();
  store.purchaseStarted.Connect(*this, [this](const Order& order) { LogStartIAP(order.orderId, order.productId); });
  store.purchaseCompleted.Connect(*this,
                                  [this](const Order& order) { LogCompleteIAP(order.orderId, order.productId); });
  store.purchaseFailed.Connect(*this, [this](const Order& order, PurchaseStatus status) {
    // The enum is sent as its number, so renumbering PurchaseStatus would change the meaning of
    // the reports.
    LogFailIAP(order.orderId, order.productId, static_cast<int>(status));
  });
}

std::string QBXController::GetUserGroupDayPlayed() {
  const int days = APIController::GetDayRetention();
  // A counter of 7 gives "D7" and 8 gives "D8+", as would a negative one. The counter holds
  // counted days of play, so a player who skips days stays in a low group for longer.
  return days >= 0 && days <= kLastOwnDayGroup ? fmt::format("D{}", days) : "D8+";
}

std::string QBXController::GetUserType() { return prefs::kPayingType.Get(); }

int QBXController::LevelCountChange(int chapter, int id) const {
  // The first chapter needs no offset, and leaving here also keeps zero or negative chapters away
  // from the sum below.
  if (chapter <= 1) return id;
  // Keeps the end of the sum inside the table. A chapter equal to the table's size is still valid.
  if (chapter > std::ssize(countLevelChap)) return 0;
  // Adds the table's first `chapter` entries to the id. Entry 0 is a zero, so that an index equals
  // its chapter: chapter 3, id 5 gives 0 + 15 + 30 + 5 = 50.
  return std::accumulate(countLevelChap.begin(), countLevelChap.begin() + chapter, id);
}

void QBXController::LevelLog(int chapter, int id, sdk::LevelTrackingStatus status, int duration, std::string_view,
                             std::string_view) {
  // A chapter beyond the table is still logged, as level "0".
  sdk::QBXAnalytics::LevelLog(std::to_string(LevelCountChange(chapter, id)), status, duration, GetUserGroupDayPlayed(),
                              GetUserType(), "");
}

void QBXController::LogScene(const std::string& sceneName) {
  // Scene and user type are set as properties of the user, not logged as events.
  sdk::QBXUser::SetUserProperties({{sdk::PropertyPreset::scene, sceneName}});
}

void QBXController::LogUserType(const std::string& userType) {
  sdk::QBXUser::SetUserProperties({{sdk::PropertyPreset::userType, userType}});
}

void QBXController::LogResourceSpend(int targetLevel, const std::string& currency, const std::string& sourceDetail,
                                     int amount, std::string_view) {
  // The unnamed last argument, the item's name, is not passed on.
  LogResource(sdk::FlowType::spend, targetLevel, currency, sourceDetail, amount);
}

void QBXController::LogResourceEarn(int targetLevel, const std::string& currency, const std::string& sourceDetail,
                                    int amount) {
  LogResource(sdk::FlowType::earn, targetLevel, currency, sourceDetail, amount);
}

void QBXController::AdsLogReward(int targetLevel, const std::string& adWhere, std::string_view, std::string_view) {
  // "reward" here and "inter" below are the "type" values of the analytics event; the SDK gets its
  // own enum instead.
  LogAd(sdk::AdType::videoReward, "reward", targetLevel, adWhere);
}

void QBXController::AdsLogInterstitial(int targetLevel, const std::string& adWhere, std::string_view,
                                       std::string_view) {
  LogAd(sdk::AdType::interstitial, "inter", targetLevel, adWhere);
}

void QBXController::LogStartIAP(const std::string& orderId, const std::string& productName) {
  LogPurchase(orderId, productName, kPurchaseStarted);
}

void QBXController::LogCompleteIAP(const std::string& orderId, const std::string& productName) {
  // Completion has a fixed status, while LogFailIAP passes on the one it is given.
  LogPurchase(orderId, productName, static_cast<int>(PurchaseStatus::Completed));
}

void QBXController::LogFailIAP(const std::string& orderId, const std::string& productName, int status) {
  LogPurchase(orderId, productName, status);
}

void QBXController::RedeemGiftCode(const std::string& nameGiftCode, TextCallback SuccessCallback,
                                   TextCallback FailCallback) {
  // Both callbacks are moved on, so this method must not use them afterwards.
  sdk::ValidatorGiftCode::RedeemGiftCode(nameGiftCode, std::move(SuccessCallback), std::move(FailCallback));
}

}  // namespace pan
