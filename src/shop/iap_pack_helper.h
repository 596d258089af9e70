/// The catalogue of the packs that the store sells.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields.h"

namespace pan {

struct Pack {
  /// The store's product id.
  std::string id;
  float price = 0;
  /// The seconds that one showing lasts in a timed sale.
  float lifeTime = 0;
  int rubyAmount = 0;
  /// In minutes.
  int unlimitedEnergyTime = 0;
  std::vector<int> itemIds;
  std::vector<int> itemAmounts;

  FIELDS(id, price, lifeTime, rubyAmount, unlimitedEnergyTime, itemIds, itemAmounts)
};

/// An id that is not listed has no price, no lifetime and no rubies.
struct Packs {
  std::vector<Pack> packs;

  const Pack* GetPackById(std::string_view id) const;
  float GetPackPrice(std::string_view id) const;
  float GetPackLifeTime(std::string_view id) const;
  float GetPackRubyCount(std::string_view id) const;

  FIELDS(packs)
};

/// Each look-up reads the catalogue anew, so that it sees the latest remote one: not for use in each frame.
class IAPPackHelper {
 public:
  static Packs Catalogue();
  static float GetPackPrice(std::string_view packId) { return Catalogue().GetPackPrice(packId); }
  static float GetPackLifeTime(std::string_view packId) { return Catalogue().GetPackLifeTime(packId); }
  static float GetPackRubyCount(std::string_view packId) { return Catalogue().GetPackRubyCount(packId); }

  /// The pack as the shipped catalogue lists it, whatever the remote one says: what its sellers grant.
  static std::optional<Pack> ShippedPack(std::string_view packId);
  /// For analytics, from the shipped catalogue alone: the price, and the whole pack as JSON.
  static float GetTrackingPackPrice(std::string_view packId);
  static std::string GetContentPack(std::string_view packId);

  /// Tells the store about every pack of the catalogue. Runs by itself whenever the content is loaded.
  static void StockStore();
};

}  // namespace pan
