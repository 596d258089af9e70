/*
 * Keeps running counts of displayed ads in the preferences, so that they carry on from one run to
 * the next, and calls APIController when a count reaches a milestone. Each display adds to the
 * count of its own kind and to the three batches that both kinds share. Milestones tested with ==
 * have one chance, at that very ad; those with a stored "sent" mark can also be reached late.
 */
#include "services/ads/display_counters.h"

#include "core/prefs.h"
#include "services/ads/ad_prefs.h"
#include "services/analytics/api_controller.h"

namespace pan {
namespace {

const IntPref kInterstitialsSinceReport{"Inter_Show"};
const IntPref kInterstitialsEver{"Inter_Show_D1"};
const IntPref kRewardedEver{"User_Reward"};
const IntPref kTenAfterPurchaseSent{"Log_Reward10"};
const IntPref kFiveOnFirstDaySent{"Log_Reward5"};

/// Every `size` ads of either kind are reported together, with what they earned.
struct Batch {
  int size;
  void (APIController::*report)(const AdInfo&, double revenue);
};

constexpr std::array<Batch, 3> kBatches{{{3, &APIController::LogEventWatchAds3},
                                         {5, &APIController::LogEventWatchAds5},
                                         {7, &APIController::LogEventWatchAds7}}};

// The batches fill independently: after 15 ads the batch of 3 has been reported five times, that
// of 5 three times and that of 7 twice, with one ad towards its next.
void CountTowardsBatches(const AdInfo& adInfo) {
  for (const auto& [size, report] : kBatches) {
    const StringPref storedSum = prefs::CountRevenue(size);
    // A sum that is missing or can't be read as a number counts as 0.
    const double sum = ParseNumber<double>(storedSum.Get()).value_or(0) + adInfo.revenue;
    // Stored before the report, because the report clears it; storing it afterwards would carry
    // the old revenue into the next batch.
    storedSum.Set(fmt::to_string(sum));

    const IntPref shown(fmt::format("Inter_And_Reward_Show{}", size));
    if (shown.Add(1) != size) continue;
    std::invoke(report, *APIController::instance, adInfo, sum);
    shown.Set(0);
  }
}

}  // namespace

void CountInterstitialDisplay(const AdInfo& adInfo) {
  APIController& api = *APIController::instance;
  const int ever = kInterstitialsEver.Add(1);
  CountTowardsBatches(adInfo);
  if (kInterstitialsSinceReport.Add(1) == 5) {
    kInterstitialsSinceReport.Set(0);
    api.LogEventAdInter5();
  }
  // If the sixth ad comes after the first day, this is not reported at all, as the count never
  // returns to 6.
  if (ever == 6 && APIController::IsFirstDayOfPlay()) api.LogEventAdInter6D1();
  if (ever == 8 && APIController::IsFirstDayOfPlay()) api.LogEventAdInter8D1();
  api.LogEventAdjust_ShowAdFull_count();
}

void CountRewardedDisplay(const AdInfo& adInfo) {
  APIController& api = *APIController::instance;
  const int ever = kRewardedEver.Add(1);
  CountTowardsBatches(adInfo);
  if (ever == 13) api.LogEventReward13();
  // The purchase may come after the tenth ad: someone who buys after 14 is reported at the 15th.
  // The mark keeps it to one report.
  if (ever >= 10 && prefs::kHasBuyIap.Get() == 1 && kTenAfterPurchaseSent.Get() == 0) {
    api.LogEventReward10IAP();
    kTenAfterPurchaseSent.Set(1);
  }
  if (ever >= 5 && kFiveOnFirstDaySent.Get() == 0 && APIController::IsFirstDayOfPlay()) {
    api.LogEventReward5D1();
    kFiveOnFirstDaySent.Set(1);
  }
  api.LogEventAdjust_ShowAdReward_count();
}

}  // namespace pan
