/*
 * Works out which winter pack is on offer from stored preferences and the time that the caller
 * passes in; the class itself holds no state. CalculateTimeAndDisplay first asks CanDisplayPack,
 * then picks the last pack from the bought marks, or else the first or second stage from the age
 * of the window. Asking is not free of effects: it can restart the window and mark the second
 * stage as begun.
 */
#include "shop/winter/winter_stages.h"

#include <algorithm>
#include <array>

#include "core/content/level_id.h"
#include "core/player/data_controller.h"
#include "core/time/time_stamp.h"
#include "shop/iap_pack_helper.h"

namespace pan {

namespace prefs {
IntPref WinterBought(int panel) { return IntPref("winter" + std::to_string(panel + 1)); }
}  // namespace prefs

namespace {

constexpr char kProductPrefix[] = "com.ruvo.cooking.zentrova.winter";
constexpr std::array<const char*, 4> kTags{"85%\noff", "95%\noff", "99%\noff", "99%\noff"};
/// A player who has not yet won a stage of this level is not offered the pack.
constexpr LevelId kFirstOffered{1, 4};

bool IsBought(int panel) { return prefs::WinterBought(panel).Get() != 0; }
bool IsLastPackDue() { return IsBought(0) || IsBought(1); }
double Since(double now) { return TimeStamp::Since(prefs::kWinterPack.Get(), now); }
void RestartWindow(double now) { prefs::kWinterPack.Set(TimeStamp::ToStored(now)); }

bool IsWinter(double now) {
  const int month = TimeStamp::ConvertFromUnixTime(now).Month();
  return month == 12 || month <= 2;
}

}  // namespace

// A countdown never shows more than the whole window.
double WinterOffer::SecondsLeft(double now) const { return std::clamp(windowStart + lifeTime - now, 0.0, lifeTime); }

std::string WinterStages::ProductOf(int panel) { return kProductPrefix + std::to_string(panel + 1); }

double WinterStages::LifeTimeOf(int panel) { return IAPPackHelper::GetPackLifeTime(ProductOf(panel)); }

bool WinterStages::CanDisplayPack(double now) {
  // Once one of the first two packs is bought, the tests below for payers, level and window no
  // longer count.
  if (IsLastPackDue()) return !IsBought(2) && !IsBought(3);
  DataController& data = *DataController::instance;
  if (data.gameData.userIapValue != 0 && Since(now) >= kPayersWindow) return false;
  if (!kFirstOffered.IsPassed()) return false;
  // The sum lets a first window that has run out lead into the second: with lifetimes of 100 and
  // 50 seconds, 120 seconds after the start still passes.
  return Since(now) < LifeTimeOf(0) + LifeTimeOf(1) && prefs::kHasBuyWinterPack.Get() == 0;
}

bool WinterStages::CanShowWinter1Pack(double now) {
  if (prefs::kHasShowPack2.Get() == 1) return false;
  const double lifeTime1 = LifeTimeOf(0);
  if (Since(now) <= lifeTime1) return true;
  if (Since(now) < lifeTime1 + LifeTimeOf(1)) {
    RestartWindow(now);
    return false;
  }
  // Reached only past both windows, a case that CalculateTimeAndDisplay has already turned away
  // through CanDisplayPack.
  return true;
}

WinterOffer WinterStages::CalculateTimeAndDisplay(double now, bool wasShown) {
  WinterOffer offer{.isShown = false};
  if (!CanDisplayPack(now)) return offer;
  if (IsLastPackDue()) {
    // The first pack's mark wins: if both were bought, panel 2 is offered.
    offer.panel = IsBought(0) ? 2 : 3;
    offer.tag = kTags[offer.panel];
    offer.lifeTime = LifeTimeOf(offer.panel);
    offer.isShown = wasShown;
    // Read before the restart below: just after a purchase the start is 0, so the button stays as
    // the caller had it.
    if (prefs::kHasShowWinter.Get() == 1 && prefs::kWinterPack.Get() != 0) offer.isShown = true;
    if (Since(now) >= offer.lifeTime) RestartWindow(now);
    offer.windowStart = prefs::kWinterPack.Get();
    return offer;
  }
  if (CanShowWinter1Pack(now)) {
    offer.panel = 0;
  } else {
    offer.panel = 1;
    if (prefs::kHasShowPack2.Get() == 0) {
      // Without this mark the restarted window would look like a fresh first stage at the next
      // call, because its age is small again.
      prefs::kHasShowPack2.Set(1);
      RestartWindow(now);
    }
    if (Since(now) >= LifeTimeOf(1)) RestartWindow(now);
  }
  offer.tag = kTags[offer.panel];
  offer.lifeTime = LifeTimeOf(offer.panel);
  offer.windowStart = prefs::kWinterPack.Get();
  offer.isShown = offer.SecondsLeft(now) > 0;
  return offer;
}

bool WinterStages::CanShowPackSweet() { return IsLastPackDue() && !IsBought(2) && !IsBought(3); }

void WinterStages::RecordPurchase(SellerRules& rules) {
  rules.boughtFlags.push_back(prefs::kHasBuyWinterPack.Key());
  rules.floats[prefs::kWinterPack.Key()] = 0;
}

bool WinterStages::StartSeason(double now) {
  // A running window, the shared purchase mark or either of the first two packs' marks counts as
  // started, so calling this at each menu start does not reset the countdown.
  const bool isStarted = prefs::kWinterPack.Get() != 0 || prefs::kHasBuyWinterPack.Get() != 0 || IsLastPackDue();
  if (isStarted || !IsWinter(now) || !kFirstOffered.IsPassed()) return false;
  RestartWindow(now);
  prefs::kHasShowWinter.Set(1);
  return true;
}

}  // namespace pan
