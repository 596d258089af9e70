/*
 * Translates game events into named analytics events with their parameters. Most methods send at
 * once through Send; certificates and currencies leave out test users, and the Christmas and
 * Easter passes go through LogSoon, which waits briefly first. Currency changes go two ways, to
 * analytics and to QBXController, with a Flow choosing the event name and the matching controller
 * call. Event names and parameter keys are plain strings that the receiving reports depend on, so
 * changing one starts a separate series.
 */
#include "core/player/data_controller.h"
#include "platform/ad_mediation.h"
#include "services/ads/ad_prefs.h"
#include "services/ads/impression_tracking.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/qbx_controller.h"

namespace pan {
namespace {

// Used by LogSoon alone; the general "event_pass" events go out without it.
constexpr double kPassEventDelay = 0.1;

/// One direction in which gold and rubies move.
struct Flow {
  const char* event;
  // A plain function pointer, so the lambdas given to it cannot capture anything.
  void (*logResource)(int targetLevel, const std::string& currency, const std::string& source, int amount);
};

constexpr Flow kEarn{"earn_virtual_currency", [](int level, const auto& currency, const auto& source, int amount) {
                       // The controller is looked up when the lambda runs, which lets the constant
                       // exist before any controller does.
                       QBXController::instance->LogResourceEarn(level, currency, source, amount);
                     }};
constexpr Flow kSpend{"spend_virtual_currency", [](int level, const auto& currency, const auto& source, int amount) {
                        QBXController::instance->LogResourceSpend(level, currency, source, amount);
                      }};

void Send(const std::string& name, const Analytics::Parameters& parameters) {
  Analytics::Get().LogEvent(name, parameters);
}

void SendUnlessTestUser(const std::string& name, const Analytics::Parameters& parameters) {
  // Needs a live DataController, which is read without a check; the same holds for SendCurrency.
  if (!DataController::instance->IsTestUser()) Send(name, parameters);
}

void SendCurrency(const Flow& flow, const std::string& currency, int amount, const std::string& source) {
  DataController& data = *DataController::instance;
  // Tested before both destinations, so a test user's spending reaches neither analytics nor the
  // SDK.
  if (data.IsTestUser()) return;
  // The amount is passed on as given and the direction lies in the event's name: 5 rubies spent
  // become "spend_virtual_currency" with the name "ruby" and the value 5.
  Send(flow.event, {{"virtual_currency_name", currency}, {"value", amount}, {"item_name", source}});
  // The SDK's log also wants a level: the highest one reached in the highest restaurant, not the
  // one being played.
  flow.logResource(data.GetHighestLevel(data.GetHighestRestaurant()), currency, source, amount);
}

std::string Lowered(std::string text) {
  // The cast to unsigned char matters, as tolower is undefined for negative values. The text is a
  // copy, so the caller's string keeps its case.
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

}  // namespace

void APIController::LogSoon(std::string name, Analytics::Parameters parameters) {
  // Name and parameters are copied into the lambda, because this call's own are gone by the time
  // it runs.
  After(kPassEventDelay, [=] { Send(name, parameters); });
}

// Levels and tutorials

void APIController::LogEventLevelStart(const std::string& levelName) {
  Send("level_start", {{"level_name", levelName}});
}

// "level_end" stands for a win only; losing and quitting have their own events.
void APIController::LogEventWinLevel(const std::string& levelName) { Send("level_end", {{"level_name", levelName}}); }

void APIController::LogEventLoseLevel(const std::string& levelName) { Send("Level_Lose", {{"level_name", levelName}}); }

void APIController::LogEventQuitLevel(const std::string& levelName) { Send("Level_Quit", {{"level_name", levelName}}); }

void APIController::LogEventUseItem(const std::string& itemName, const std::string& levelName) {
  // The item travels under "source", the key that other events use for a place or an origin.
  Send("booster_used", {{"source", itemName}, {"level_name", levelName}});
}

// Takes no level and checks no condition, so the caller decides when level 1 was completed on day
// 1.
void APIController::LogEventCompleteLV1D1() { Send("complete_l1_d1", {{"source", "complete_l1_d1"}}); }

void APIController::LogEventBeginTut() { Send("tutorial_begin", {{"value", "1_1_0"}}); }

// Both ends of the tutorial share one event, and differ in its value.
void APIController::LogEventCompleteTut() { Send("tutorial_begin", {{"value", "11_2_0"}}); }

void APIController::LogEventOpenRewardMilestone(const std::string& source) {
  Send("open_gift_milestones_on_level", {{"source", source}});
}

void APIController::LogEventUnlockRes(const std::string&) { DataController::instance->HighestRestaurant(); }

// Currencies and certificates

void APIController::LogEventSpentRuby(int rubyAmount, const std::string& source) {
  // The four currency methods differ only in the Flow and the currency name; the test-user rule
  // and the double report live in SendCurrency.
  SendCurrency(kSpend, "ruby", rubyAmount, source);
}

void APIController::LogEventSpentGold(int goldAmount, const std::string& source) {
  SendCurrency(kSpend, "gold", goldAmount, source);
}

void APIController::LogEventEarnGold(int goldAmount, const std::string& source) {
  SendCurrency(kEarn, "gold", goldAmount, source);
}

void APIController::LogEventEarnRuby(int rubyAmount, const std::string& source) {
  SendCurrency(kEarn, "ruby", rubyAmount, source);
}

void APIController::LogEventCertificateTracking(const std::string& certificate, int chapter) {
  // Shares its event with LogEventCertiAction. Reports tell them apart by the key: "cert_type"
  // here, "action_type" there.
  SendUnlessTestUser("chef_certificate", {{"cert_type", certificate}, {"chapter_id", chapter}});
}

void APIController::LogEventCertiAction(const std::string& action, int chapter) {
  SendUnlessTestUser("chef_certificate", {{"action_type", action}, {"chapter_id", chapter}});
}

// Offers and live events

void APIController::LogEventPiggyBankTracking(int level, int ruby) {
  // The level becomes part of the item's name: level 2 with 150 rubies gives "piggy2" and the
  // value 150.
  Send("tracking_piggy", {{"item_name", fmt::format("piggy{}", level)}, {"value", ruby}});
}

void APIController::LogEventHalloween(const std::string& userType, const std::string& source,
                                      const std::string& iapId) {
  // The order of the arguments differs from that of the parameters, and all are strings, so a
  // swapped pair would compile unnoticed.
  Send("inapp_event_halloween", {{"source", source}, {"type_user", userType}, {"item_name", iapId}});
}

void APIController::LogGameEventClick(const std::string& eventName) {
  Send("event_click", {{"event_name", eventName}});
}

void APIController::LogGameEventAction(const std::string& eventName) {
  Send("event_action", {{"event_name", eventName}});
}

// The value goes under "action" here, but under "source" in the two reward events below.
void APIController::LogEventPass(const std::string& value) { Send("event_pass", {{"action", value}}); }

void APIController::LogEventPassReward(const std::string& value) { Send("event_pass_reward", {{"source", value}}); }

void APIController::LogEventPassRewardGolden(const std::string& value) {
  Send("event_pass_reward_golden", {{"source", value}});
}

void APIController::LogChristmasNightUserClickBuy(const std::string& source, const std::string& level) {
  // The level is text and is sent as given, without a check.
  LogSoon("christmasnight_user_click_buy", {{"source", source}, {"level_name", level}});
}

void APIController::LogChristmasNightUserBuySuccess(const std::string& level) {
  LogSoon("christmasnight_user_buy_success", {{"level_name", level}});
}

void APIController::LogChristmasNightClaimFreeItemLevel(const std::string& source) {
  // Free and paid claims share one event, and the prefix separates them: source "3" becomes
  // "free_3" here and "vip_3" in the VIP method.
  LogSoon("christmasnight_claim_gift_level", {{"source", "free_" + source}});
}

void APIController::LogChristmasNightClaimVipItemLevel(const std::string& source) {
  LogSoon("christmasnight_claim_gift_level", {{"source", "vip_" + source}});
}

void APIController::LogEasterDayPassUserClickBuy(const std::string& source, const std::string& level) {
  // The Easter events mirror the Christmas ones in keys, prefixes and delay, and differ in the
  // event name.
  LogSoon("easterdaypass_user_click_buy", {{"source", source}, {"level_name", level}});
}

void APIController::LogEasterDayPassUserBuySuccess(const std::string& level) {
  LogSoon("easterdaypass_user_buy_success", {{"level_name", level}});
}

void APIController::LogEasterDayPassClaimFreeItemLevel(const std::string& source) {
  LogSoon("easterdaypass_claim_gift_level", {{"source", "free_" + source}});
}

void APIController::LogEasterDayPassClaimVipItemLevel(const std::string& source) {
  LogSoon("easterdaypass_claim_gift_level", {{"source", "vip_" + source}});
}

// Ads

void APIController::LogEventShowAds(const std::string& adsName) { Send("ads_show", {{"source", Lowered(adsName)}}); }

// Lowered like "ads_show", so that a shown and a viewed ad carry the same source whatever case the
// callers use.
void APIController::LogEventViewAds(const std::string& adsName) { Send("ads_viewed", {{"source", Lowered(adsName)}}); }

// This and the interstitial events below keep the caller's case, unlike the two above.
void APIController::AdsReward(const std::string& value) { Send("ad_reward", {{"source", value}}); }

void APIController::AdsInterLoad(const std::string& value) { Send("ad_inter_load", {{"source", value}}); }

void APIController::AdsInterShow(const std::string& value) { Send("ad_inter_show", {{"source", value}}); }

void APIController::AdsInterClick(const std::string& value) { Send("ad_inter_click", {{"source", value}}); }

void APIController::AdsInterShowFail(const std::string& errormsg, const std::string& level) {
  // The caller gives no source for a failure; the error text and the level describe it.
  Send("ad_inter_show_fail", {{"source", ""}, {"errormsg", errormsg}, {"level_name", level}});
}

void APIController::LogEventWatchAds(int count, const AdInfo& adInfo, double revenue) {
  // The count is part of the event's name, so a count of 5 sends "watch_ads_5".
  Send(fmt::format("watch_ads_{}", count),
       ImpressionParameters(kAdPlatform, adInfo.networkName, adInfo.adUnitId, adInfo.adFormat, revenue, kAdCurrency));
  // The event has its revenue from the argument, so the pref chosen by the count can go back to
  // zero here. The pref holds text, hence the quotes.
  prefs::CountRevenue(count).Set("0");
}

}  // namespace pan
