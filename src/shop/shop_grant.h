/// What a completed purchase pays. Every row and offer that sells through the store describes its order as an
/// `OrderGrant` when it is placed; the `OrderDesk` pays it with `GrantPurchase` when the store completes it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields.h"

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

  FIELDS(rubies, gold, unlimitedMinutes, itemIds, itemAmounts, removesAds)
};

/// How the sellers differ.
struct SellerRules {
  /// Preference integers set to 1: the pack's bought marks.
  std::vector<std::string> boughtFlags;
  /// Other preferences that the purchase sets, each to its value.
  std::map<std::string, int> ints;
  std::map<std::string, float> floats;
  std::map<std::string, std::string> strings;
  /// Whether the price counts towards the player's offer rank.
  bool raisesRank = false;
  /// An amount that counts towards the rank besides.
  std::optional<float> rankValue;
  /// Whether the completed purchase is sent to the backend's event log.
  bool logsPurchase = true;
  /// Whether the rubies earned are reported to analytics, even none, and under which source.
  bool reportsRubies = true;
  std::string rubySource = "buy_IAP";
  /// A step of the seller's own, by the name under which it is registered with the `OrderDesk`, and its argument.
  std::string step;
  int stepValue = 0;

  FIELDS(boughtFlags, ints, floats, strings, raisesRank, rankValue, logsPurchase, reportsRubies, rubySource, step,
         stepValue)
};

/// Everything that one order pays.
struct OrderGrant {
  PackContents contents;
  SellerRules rules;
  /// What the order adds to the purchase totals: the product's price when it was placed. An order placed before
  /// orders carried it counts the catalogue's price.
  std::optional<float> price;

  FIELDS(contents, rules, price)
};

/// Adds the contents and sets the marks, in memory: the caller saves.
void GrantPurchase(std::string_view productId, const PackContents& contents, const SellerRules& rules = {});

}  // namespace pan
