/// The winter pack's stages: a first pack for a window of its own, then a second whose window starts again each time
/// it runs out, and once either was bought a last pack that follows from which of the two it was.
#pragma once

#include <string>

#include "engine/data/preferences.h"
#include "shop/shop_grant.h"

namespace pan {

namespace prefs {
/// The local time at which the current stage's window began; 0 for none.
inline const FloatPref kWinterPack{"winter_pack"};
/// The local time at which a winter panel was last opened.
inline const FloatPref kWinterPackTimestamp{"winter_pack_timestamp"};
inline const IntPref kHasShowPack2{"Has_Show_Pack2"};
/// Lets the last pack show its button; set when the season starts the pack.
inline const IntPref kHasShowWinter{"HasShowWinter"};
inline const IntPref kHasBuyWinterPack{"has_buy_winter_pack"};
/// The bought marks of the four panels, "winter1" to "winter4".
IntPref WinterBought(int panel);
}  // namespace prefs

/// What the menu's button shows.
struct WinterOffer {
  bool isShown = false;
  /// The panel: 0 and 1 for the first and second stage, 2 and 3 for the last pack after the first or the second.
  int panel = 0;
  std::string tag;
  /// The start and length of the window, in local seconds.
  double windowStart = 0;
  double lifeTime = 0;

  /// From 0 to the lifetime.
  double SecondsLeft(double now) const;
};

class WinterStages {
 public:
  static constexpr double kPayersWindow = 259200;

  /// The catalogue's lifetime of the product of panel 0 to 3.
  static double LifeTimeOf(int panel);
  static std::string ProductOf(int panel);

  /// Whether the pack has anything to sell now.
  static bool CanDisplayPack(double now);
  /// Whether the first stage runs; the first call after it ends starts the second's window.
  static bool CanShowWinter1Pack(double now);
  /// The stage now, starting or restarting its window where it has run out. `wasShown` is kept where a stage leaves
  /// the button as it was.
  static WinterOffer CalculateTimeAndDisplay(double now, bool wasShown);
  /// Whether the last pack is due: one of the first two was bought and neither of the last two.
  static bool CanShowPackSweet();
  /// Adds to a purchase what ends the first two stages for good; the last pack's window starts when it is next asked
  /// for.
  static void RecordPurchase(SellerRules& rules);
  /// Starts the first stage, once a season, for a player who has begun playing and not bought a winter pack.
  static bool StartSeason(double now);
};

}  // namespace pan
