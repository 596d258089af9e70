/*
 * Turns the piggy bank's saved state into a countdown, an order and a pay-out. The time left is
 * kept as a count of seconds plus the stamp at which it was last counted, so Account has to run
 * before the count is relied on. Refresh builds on Account, and PayOut ends by calling Refresh.
 */
#include "shop/piggy/piggy_bank.h"

#include <cmath>

#include "core/player/data_controller.h"
#include "engine/base/log.h"
#include "play/play_prefs.h"
#include "services/analytics/api_controller.h"
#include "shop/shop_grant.h"

namespace pan {

std::string PiggyBank::Countdown(int seconds) {
  seconds = std::max(seconds, 0);
  const int hours = seconds / kSecondsPerHour;
  // 3725 seconds give 1 hour, 62 - 60 = 2 minutes and 5 seconds: "01:02:05".
  return fmt::format("{:02}:{:02}:{:02}", hours, seconds / kSecondsPerMinute - hours * 60, seconds % kSecondsPerMinute);
}

std::string PiggyBank::ProductId(int level) {
  return fmt::format("com.ruvo.cooking.zentrova.piggy{}", std::clamp(level, 1, kLevels));
}

void PiggyBank::Account(DataController& data, double now) {
  GameData& save = data.gameData;
  save.pbTimeDuration -= static_cast<int>(std::floor(now - save.pbTimeStamp));
  save.pbTimeStamp = now;
}

bool PiggyBank::Refresh(DataController& data, double now) {
  Account(data, now);
  if (!data.isFirstOpenPB || data.gameData.pbTimeDuration > 0) return false;
  // A new cycle may announce a full bank again; CanShowFullPiggyPanel sets this mark.
  prefs::kOpenFullPiggy.Set(0);
  data.SetPbRuby(0);
  data.gameData.pbTimeDuration = kCycleSeconds;
  data.gameData.pbTimeStamp = now;
  data.isFirstOpenPB = false;
  data.SaveData(true);
  return true;
}

bool PiggyBank::IsButtonShown(DataController& data) {
  const bool isOpen = data.GetLevelState(kOpeningLevel.chapter, kOpeningLevel.level) > 0 && data.PbRuby() > 0;
  return isOpen && !(data.IsFullPB() && data.gameData.pbTimeDuration <= 0);
}

OrderGrant PiggyBank::Order(DataController& data) {
  // The level travels with the order, so the pay-out raises the level that was bought: an order
  // made at level 2 leads to 3.
  return {.contents = {.rubies = data.PbRuby()},
          .rules = {.boughtFlags = {prefs::kHasBuyPiggy.Key()},
                    .logsPurchase = false,
                    .rubySource = "buy_IAP",
                    .step = kOrderStep,
                    .stepValue = data.PbLevel()}};
}

void PiggyBank::PayOut(DataController& data, const OrderGrant& grant) {
  if (prefs::kHasBuyPiggy.Get() == 0) {
    APIController::instance->LogEventBuyPiggyBank();
    Log::Info("BuyPiggy");
  }
  data.SetPbRuby(0);
  data.SetPbLevel(grant.rules.stepValue + 1);
  // The purchase ends the cycle, and the next one starts with it rather than with the panel's last frame, which a
  // player who closes the panel early never sees.
  data.gameData.pbTimeDuration = 0;
  data.isFirstOpenPB = true;
  // Refresh returns early unless the flag is set and no time is left, hence the two lines before
  // it.
  Refresh(data, TimeStamp::LocalNow());
  // The bank is already empty, so the amount comes from the grant; the level is the new one.
  APIController::instance->LogEventPiggyBankTracking(data.PbLevel(), grant.contents.rubies);
}

}  // namespace pan
