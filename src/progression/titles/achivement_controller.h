#pragma once

#include <string>

#include "engine/data/preferences.h"
#include "progression/titles/titles.h"

namespace pan {

namespace prefs {

/// 1 once the title list has been opened.
inline const IntPref kHasCertificate{"has_certificate"};

}  // namespace prefs

/// The rules that can each give the player one title to choose.
struct TitleSlot {
  static constexpr int kWinRate = 0;
  static constexpr int kCombo = 1;
  static constexpr int kRestaurants = 2;
  static constexpr int kFlashHand = 3;
  static constexpr int kBigSpender = 4;
  static constexpr int kStarterPack = 5;
  static constexpr int kRubySpender = 6;
  static constexpr int kCount = 7;
};

/// Keeps the statistics on the restaurants' certificates, and judges the titles that follow from them. All its state
/// is in the player's record, which its callers save.
class AchivementController {
 public:
  /// Counts the start of a level of that restaurant.
  static void OnGameStart(int resID);
  /// Counts a won level, with its combos, likes and dishes.
  static void AddCertificateValue(int chapter, int cer_combo, int cer_like, int cer_food);
  /// Dates the certificate today.
  static void AddTimeAchievement(int resID);

  /// Never none.
  static Title GetWinrateCerti(int resID);
  static Title GetComboCerti();
  static Title GetUnlockResCerti(int resID);
  static std::string GetFlashHandCerti();

  /// The key of the title earned in a `TitleSlot`, or nothing.
  static std::string GetAchievement(int id);
  /// Whether there is a title to choose.
  static bool HasAchievement();
};

}  // namespace pan
