/*
 * Sorts players by what they have paid and the keys they hold, and chooses advertising and sale
 * packs by the result. `LoadData` fills the rules that the sorting reads, so it has to run before
 * a class is asked for. The fine class is worked out once and then kept, while the coarser pack
 * class is computed at each call. The difficulty tier is separate: it lives in the main save and
 * counts only from the second chapter on.
 */
#include "core/player/player_classify_controller.h"

#include "core/player/data_controller.h"
#include "core/prefs.h"
#include "core/remote/firebase_service_controller.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/api_controller.h"

namespace pan {
namespace {

constexpr int kFirstChapterWithTiers = 2;

/// The sale packs' classes: a non-payer short of the first key threshold, one past it, a payer, and a payer past
/// `moneyThreshold`.
constexpr int kPackFewKeys = 0;
constexpr int kPackEnoughKeys = 1;
constexpr int kPackPayer = 2;
constexpr int kPackLargePayer = 3;

struct PayingClass {
  int level;
  const char* label;
  /// A payer's total must be above this.
  float above = 0;
};

// Must stay in descending order, because `Classify` takes the first row whose limit is exceeded. A
// total of 60 fails 300 and 150 and stops at 50, giving class 7. A total of exactly 50 is not
// above that limit and gives class 6.
constexpr PayingClass kPayers[] = {
    {.level = 9, .label = "i300", .above = 300}, {.level = 8, .label = "i150", .above = 150},
    {.level = 7, .label = "i50", .above = 50},   {.level = 6, .label = "i25", .above = 25},
    {.level = 5, .label = "i10", .above = 10},   {.level = 4, .label = "i3", .above = 3},
    {.level = 3, .label = "i1", .above = 0},
};

PayingClass Classify(float total, int keys, const PlayerClassifyData& rules) {
  for (const PayingClass& payers : kPayers) {
    if (total > payers.above) return payers;
  }
  // The higher threshold is tested first, or it could not be reached. With the default thresholds
  // of 10 and 70, a non-payer with 70 keys is class 2, with 69 class 1 and with 9 class 0.
  if (total == 0 && keys >= rules.keyThresholds[1]) return {.level = 2, .label = "f3"};
  if (total == 0 && keys >= rules.keyThresholds[0]) return {.level = 1, .label = "f2"};
  return {.level = 0, .label = "f1"};
}

// Depends on the chapter current at the moment of the call, for reading the tier as well as for
// recording a result.
bool TiersApply() { return DataController::instance->currentChapter >= kFirstChapterWithTiers; }

}  // namespace

void PlayerClassifyController::LoadData() {
  using Content = FirebaseServiceController;
  playerClassifyData = Content::GetPlayerClassifyData().Parse<PlayerClassifyData>();
  shopRewardRubyData = Content::GetShopRewardRubyData().Parse<ShopRewardRubyData>();
  newUpdateData = Content::GetNewUpdateData().Parse<NewUpdateData>();
  luckyNumberData = Content::GetLuckyNumberData().Parse<LuckyNumberData>();
  eventData = Content::GetEventData().Parse<EventData>();
  salePackData = Content::GetSalePackData().Parse<SalePackData>();
  isIosReviewAndIconAds = Content::GetIapIosReview().Parse<IsIosReviewAndIconAds>();
  checkInternetConfigData = Content::GetCheckInternetConfigDataData().Parse<CheckInternetConfigData>();
  // Comes last, so that the records are already in place when advertising starts.
  AdsController::instance->InitAds();
}

PlayerTier PlayerClassifyController::GetPlayerTier() const {
  return TiersApply() ? DataController::instance->gameData.playerTier : PlayerTier::Normal;
}

void PlayerClassifyController::SaveGameResult(bool gameResult, bool isUseItem) {
  // The counts for this run move in every chapter; only the saved result below is limited to
  // chapters with tiers.
  ++(gameResult ? winCount : loseCount);
  if (TiersApply()) DataController::instance->gameData.SaveGameResult(gameResult, isUseItem);
}

int PlayerClassifyController::GetPlayerClassifyLevel() {
  // Empty means not worked out yet. Once set, the class does not follow new purchases or keys
  // until it is updated or set again.
  if (!playerclassifyLevel) UpdatePlayerClassifyLevel();
  return *playerclassifyLevel;
}

void PlayerClassifyController::UpdatePlayerClassifyLevel() {
  DataController& data = *DataController::instance;
  // Replaces a class put in by `SetPlayerClassifyLevel`. The label goes both to the preferences
  // and to analytics, so the two agree.
  const PayingClass payingClass = Classify(data.gameData.userIapValue, data.GetTotalKeyGranted(), playerClassifyData);
  playerclassifyLevel = payingClass.level;
  prefs::kPayingType.Set(payingClass.label);
  APIController::instance->SetProperty("paying_type", payingClass.label);
}

int PlayerClassifyController::GetPlayerClassifyLevelForPack() const {
  DataController& data = *DataController::instance;
  const float total = data.gameData.userIapValue;
  // Here the limit itself is enough: with the default of 5.99, a total of 5.99 is a large payer,
  // and 3 is a plain payer.
  if (total >= playerClassifyData.moneyThreshold) return kPackLargePayer;
  if (total > 0) return kPackPayer;
  const bool hasKeys = total == 0 && data.GetTotalKeyGranted() >= playerClassifyData.keyThresholds[0];
  return hasKeys ? kPackEnoughKeys : kPackFewKeys;
}

AdsSettings PlayerClassifyController::GetAdsSettings() {
  // Asking may work out the class on the way, which is why this method is not const.
  return ClampedAt(playerClassifyData.adsSettingsCollection, GetPlayerClassifyLevel());
}

AdsFullCondition PlayerClassifyController::GetAdsFullCondition() {
  return ClampedAt(playerClassifyData.adsFullConditions, GetPlayerClassifyLevel());
}

bool PlayerClassifyController::IsPassRemoveAdsRequirement() const {
  // The purchase can be recorded in the preferences or in the save, and either one is enough.
  return prefs::kHasBuyRemoveAds.Get() == 1 || DataController::instance->gameData.RemoveAds == 1;
}

}  // namespace pan
