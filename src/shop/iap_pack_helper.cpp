/*
 * Parses the pack catalogue from JSON and answers look-ups by product id. There are two views of
 * it: Catalogue() reads the content source as it currently stands, while ShippedPack and the
 * analytics calls read its shipped text alone. Nothing is cached, so every call builds its own
 * Packs, and a pointer into one must not outlive it.
 */
#include "shop/iap_pack_helper.h"

#include <map>

#include "core/find_in.h"
#include "core/remote/content_source.h"
#include "core/remote/firebase_service_controller.h"
#include "engine/base/log.h"
#include "engine/data/record.h"
#include "platform/store.h"

namespace pan {
namespace {

// A text that is not a catalogue sells nothing rather than something that it did not mean.
Packs ReadCatalogue(const ContentSource& source) {
  Packs catalogue;
  source.Read([&](std::string_view text) {
    // A rejected text leaves the catalogue empty, so later look-ups find no pack and prices read
    // 0. JSON that isn't a map gets the same message as a map without "packs".
    const std::optional<Value> value = TryParseJson(text);
    if (!value || !value->IsMap() || !value->Has("packs")) {
      Log::Warning("the pack catalogue is empty: {}", value ? "it lists no packs" : "it is not JSON");
      return;
    }
    catalogue = FromValue<Packs>(*value);
  });
  return catalogue;
}

Packs ShippedCatalogue() { return ReadCatalogue(FirebaseServiceController::GetIAPPacksData().Shipped()); }

// The name that the store's sheet gives a product.
std::string TitleKeyOf(const Pack& pack) {
  static const std::map<std::string, std::string, std::less<>> kTitles{
      {"com.ruvo.cooking.zentrova.bundle1", "shop_bundle_basket"},
      {"com.ruvo.cooking.zentrova.bundle2", "shop_bundle_crate"},
      {"com.ruvo.cooking.zentrova.bundle3", "shop_bundle_treasure"},
      {"com.ruvo.cooking.zentrova.rescue", "shop_bundle_rescue"},
      {"com.ruvo.cooking.zentrova.removead", "shop_no_ads"},
      {"com.ruvo.cooking.zentrova.eventpass", "pass_premium_title"},
      {"com.ruvo.cooking.zentrova.christmasnight", "pass_premium_title"},
      {"com.ruvo.cooking.zentrova.easterdaypass", "pass_premium_title"},
  };
  // A listed title wins over the contents. Otherwise 100 rubies alone give "common_rubies", and
  // the same rubies with 30 minutes of energy give "store_pack".
  if (const auto title = kTitles.find(pack.id); title != kTitles.end()) return title->second;
  const bool isOnlyRubies = pack.rubyAmount > 0 && pack.itemIds.empty() && pack.unlimitedEnergyTime == 0;
  return isOnlyRubies ? "common_rubies" : "store_pack";
}

// Takes int and float members alike; a null pack reads as 0, which callers can't tell from a
// listed 0.
template <class Number>
float FieldOf(const Pack* pack, Number Pack::*field) {
  return pack ? static_cast<float>(pack->*field) : 0;
}

}  // namespace

const Pack* Packs::GetPackById(std::string_view id) const { return FindIn(packs, &Pack::id, id); }

float Packs::GetPackPrice(std::string_view id) const { return FieldOf(GetPackById(id), &Pack::price); }

float Packs::GetPackLifeTime(std::string_view id) const { return FieldOf(GetPackById(id), &Pack::lifeTime); }

float Packs::GetPackRubyCount(std::string_view id) const { return FieldOf(GetPackById(id), &Pack::rubyAmount); }

Packs IAPPackHelper::Catalogue() { return ReadCatalogue(FirebaseServiceController::GetIAPPacksData()); }

std::optional<Pack> IAPPackHelper::ShippedPack(std::string_view packId) {
  const Packs catalogue = ShippedCatalogue();
  const Pack* pack = catalogue.GetPackById(packId);
  // Copies the pack out, since the catalogue it points into ends with this call.
  return pack ? std::optional<Pack>(*pack) : std::nullopt;
}

float IAPPackHelper::GetTrackingPackPrice(std::string_view packId) { return ShippedCatalogue().GetPackPrice(packId); }

std::string IAPPackHelper::GetContentPack(std::string_view packId) {
  const Packs catalogue = ShippedCatalogue();
  const Pack* pack = catalogue.GetPackById(packId);
  // An unlisted id gives an empty text, which is not valid JSON.
  return pack ? ToJson(*pack) : "";
}

void IAPPackHelper::StockStore() {
  std::vector<StoreProduct> products;
  // The loop binds directly to a member of the temporary catalogue, which keeps the whole
  // temporary alive until the loop ends.
  for (const Pack& pack : Catalogue().packs) {
    products.push_back({.id = pack.id, .titleKey = TitleKeyOf(pack), .price = pack.price});
  }
  Store::Get().Initialize(products);
}

}  // namespace pan
