/// The rules of the piggy bank, apart from its panels: the 24-hour cycle, the share that may be bought, and the
/// pay-out.
#pragma once

#include <algorithm>
#include <string>

#include "core/content/level_id.h"
#include "engine/data/preferences.h"
#include "shop/shop_grant.h"

namespace pan {

class DataController;

namespace prefs {

/// 1 after the first piggy bank ever bought.
inline const IntPref kHasBuyPiggy{"Has_Buy_Piggy"};
/// 1 once closing the piggy bank has led to the daily reward.
inline const IntPref kFirstShowDailyReward{"FirstShowDailyReward"};

}  // namespace prefs

struct PiggyBank {
  static constexpr int kLevels = 5;
  static constexpr int kCycleSeconds = 86400;
  /// The introduction's mark among the completed tutorials.
  static constexpr int kIntroTutorial = 209;
  /// The bank fills from the level after this one.
  static constexpr LevelId kOpeningLevel{1, 5};
  /// The introduction follows this one.
  static constexpr LevelId kIntroLevel{1, 6};

  /// Three fifths of the capacity, in whole rubies: 72, 192, 360, 720, 1800.
  static int BuyThreshold(int capacity) { return capacity * 3 / 5; }
  /// Exactly at three fifths counts, without any rounding of a fraction.
  static bool CanBuy(int rubies, int capacity) { return capacity > 0 && rubies * 5 >= capacity * 3; }
  /// From 0 to 1, also for a save that holds more than the capacity.
  static float Fill(int rubies, int capacity) {
    return capacity > 0 ? std::clamp(static_cast<float>(rubies) / capacity, 0.f, 1.f) : 0;
  }
  /// "HH:MM:SS"; hours may run past 99.
  static std::string Countdown(int seconds);
  /// The product that empties the bank at that level.
  static std::string ProductId(int level);

  /// Counts the whole seconds since the stamp off the cycle, dropping the fraction, and stamps now.
  static void Account(DataController& data, double now);
  /// What the button's set-up does: accounts, and renews a cycle that has run out once after each launch or purchase
  /// (an old cycle's rubies are lost). Returns whether it renewed.
  static bool Refresh(DataController& data, double now);

  /// Whether the menu shows the bank: it has opened and holds rubies, unless it is full and its time is up.
  static bool IsButtonShown(DataController& data);

  /// The name of the pay-out among the order desk's steps.
  static constexpr char kOrderStep[] = "piggy_bank";
  /// What buying the bank out pays as it stands: every stored ruby, and the pay-out for the level bought.
  static OrderGrant Order(DataController& data);
  /// The pay-out of an order of the bank at `level`: raises the level (no higher than the last), empties the bank and
  /// starts its next cycle.
  static void PayOut(DataController& data, const OrderGrant& grant);
};

}  // namespace pan
