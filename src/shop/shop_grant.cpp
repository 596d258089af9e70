/*
 * Builds what an order pays from a pack, and pays it. GrantPurchase adds currency and items first,
 * then unlimited energy and the ads mark, then writes the seller's preferences and rank, and
 * reports last, so that the reports follow a grant already made.
 */
#include "shop/shop_grant.h"

#include "core/login/database_controller.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/prefs.h"
#include "engine/data/preferences.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/backend_records.h"
#include "shop/iap_pack_helper.h"

namespace pan {

// Gold and removesAds keep their defaults, so contents taken from a pack pay neither.
PackContents PackContents::Of(const Pack& pack) {
  return {.rubies = pack.rubyAmount,
          .unlimitedMinutes = pack.unlimitedEnergyTime,
          .itemIds = pack.itemIds,
          .itemAmounts = pack.itemAmounts};
}

bool PackContents::HasItems() const {
  // The shorter list sets the bound, as it does in GrantPurchase: ids {3, 7} with amounts {0} give
  // false, since 7 has no amount.
  for (size_t i = 0; i < std::min(itemIds.size(), itemAmounts.size()); ++i) {
    if (itemAmounts[i] > 0) return true;
  }
  return false;
}

void GrantPurchase(std::string_view productId, const PackContents& contents, const SellerRules& rules) {
  DataController& data = *DataController::instance;
  if (contents.rubies > 0) data.AddRuby(contents.rubies);
  if (contents.gold > 0) data.AddGold(contents.gold);
  for (size_t i = 0; i < std::min(contents.itemIds.size(), contents.itemAmounts.size()); ++i) {
    if (contents.itemAmounts[i] > 0) data.AddItem(contents.itemIds[i], contents.itemAmounts[i]);
  }
  if (contents.unlimitedMinutes > 0) {
    // The energy display stops its routines for the change and always starts them again. An order paid at launch
    // comes before any display.
    MenuSignals* menu = UIController::instance ? &UIController::instance->menu : nullptr;
    if (menu) menu->unlimitedEnergyComing.Emit();
    data.AddUnlimitedEnergy(contents.unlimitedMinutes);
    if (menu) menu->unlimitedEnergyGranted.Emit();
  }
  if (contents.removesAds) {
    data.GetGameData().RemoveAds = 1;
    prefs::kHasBuyRemoveAds.Set(1);
  }
  // A key that stands both here and in ints ends with the value from ints, which is written later.
  for (const std::string& flag : rules.boughtFlags) IntPref(flag).Set(1);
  for (const auto& [key, value] : rules.ints) IntPref(key).Set(value);
  for (const auto& [key, value] : rules.floats) FloatPref(key).Set(value);
  for (const auto& [key, value] : rules.strings) StringPref(key).Set(value);
  // The two rank rules are independent: a seller that sets both adds the pack's price and
  // rankValue.
  if (rules.raisesRank) data.AddIapDaily(IAPPackHelper::GetPackPrice(productId));
  if (rules.rankValue) data.AddIapDaily(*rules.rankValue);

  APIController& api = *APIController::instance;
  if (rules.reportsRubies) api.LogEventEarnRuby(contents.rubies, rules.rubySource);
  if (rules.logsPurchase) api.LogMessage(IapMessageLog::PurchaseDone(std::string(productId)));
  // Without a DatabaseController only the overlay is left out; the ads marks are already set.
  if (contents.removesAds && DatabaseController::instance) DatabaseController::instance->SpawnRemoveAdsSuccessOverlay();
}

}  // namespace pan
