/// The one way in which a completed purchase pays: every row and offer that sells through the store hands its
/// contents and its own rules to `GrantPurchase`, from the completion of its own product.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pan {

struct Pack;

/// What one order adds to the player.
struct PackContents {
  int rubies = 0;
  int gold = 0;
  /// Minutes of unlimited energy.
  int unlimitedMinutes = 0;
  std::vector<int> itemIds;
  /// Parallel to `itemIds`; an entry of 0 or less, or one missing, grants nothing.
  std::vector<int> itemAmounts;
  bool removesAds = false;

  static PackContents Of(const Pack& pack);
  bool HasItems() const;
};

/// How the sellers differ.
struct SellerRules {
  /// Preference integers set to 1: the pack's bought marks.
  std::vector<std::string> boughtFlags;
  /// Whether the price counts towards the player's offer rank.
  bool raisesRank = false;
  /// Whether the completed purchase is sent to the backend's event log.
  bool logsPurchase = true;
  /// Whether the rubies earned are reported to analytics, even none, and under which source.
  bool reportsRubies = true;
  std::string rubySource = "buy_IAP";
};

/// Adds the contents, sets the marks and saves, all before the caller starts any effect, so that a game closed one
/// frame later has lost nothing. The purchase total grows by itself for every completed order.
void GrantPurchase(std::string_view productId, const PackContents& contents, const SellerRules& rules = {});

}  // namespace pan
