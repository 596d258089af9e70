/// Which pack of the tiered sale is on offer, from the stamps and bought marks in the preferences.
#pragma once

#include <array>
#include <string>

#include "engine/data/preferences.h"

namespace pan {

namespace prefs {

/// 1 once "ruby4sale80" was offered as a second sale: the origin window then shows that sale as well.
inline const IntPref kShowXYZ{"ShowXYZ"};
/// When a sale panel was last opened (UTC seconds since 2000).
inline const FloatPref kPackTimestamp{"pack_timestamp"};
/// The start of the product's current showing; 0 when never shown.
inline FloatPref SaleStamp(const std::string& productId) { return FloatPref("time_stamp_" + productId); }
/// 1 once the product was bought.
inline IntPref SaleBought(const std::string& productId) { return IntPref(productId); }

}  // namespace prefs

/// The three stages of a tier, by tier index 0 to 2.
struct SaleTiers {
  std::array<std::string, 3> origin;
  std::array<std::string, 3> level1;
  std::array<std::string, 3> level2;

  /// Stage 0 is the origin, 1 and 2 the sales.
  const std::string& Product(int stage, int tierIndex) const;
};

/// The marker product: offered as a second sale, it makes the next origin window show that sale too.
inline constexpr std::string_view kShowBothMarker = "com.ruvo.cooking.zentrova.ruby4sale80";

/// What the sale button shows.
struct SaleOffer {
  static constexpr int kOriginLook = 0;
  static constexpr int kSaleLook = 1;

  /// The product counted down; empty when nothing is offered.
  std::string pack;
  /// 0 to 2, the stages of the player's tier; 3 to 5, those of the next tier.
  int index = -1;
  bool showsOriginLook = false;
  bool showsSaleLook = false;
  /// The look whose label counts down.
  int countdownLook = kOriginLook;
  /// Whether the countdown label last used must hide: the next tier's chain is over.
  bool hidesCountdown = false;
  /// UTC seconds since 2000, as stored, and seconds.
  float stamp = 0;
  double life = 0;

  /// Whole seconds left, never below 0.
  double SecondsLeft(double now) const;
};

/// The seconds left of a showing that started at the stored `stamp` and lasts `life`, from 0 to `life`: a countdown
/// never shows more than the whole time.
double SaleSecondsLeft(float stamp, double life, double now);

/// The seconds after which every stamp of the schedule is stale. `packTier` is 1 to 3.
double SaleCycleTime(const SaleTiers& tiers, int packTier);

/// Recomputes the offer at `now` (UTC seconds since 2000), restarting the stages whose time has come, and writes their
/// stamps. Tier 0 is offered nothing.
SaleOffer PlanSale(const SaleTiers& tiers, int packTier, double now);

/// The panel of an offer: a stage of the next tier opens that tier's own panel.
inline int SalePanelTier(const SaleOffer& offer, int packTier) { return packTier - 1 + offer.index / 3; }

}  // namespace pan
