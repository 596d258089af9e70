/// Which chest of the maps is due, and which restaurants the opened ones have let through. It is kept in preferences,
/// apart from the keys in the save.
#pragma once

#include <array>

#include "menu/zones/zone_table.h"

namespace pan {

namespace prefs {

/// The chests opened over all zones, which is also the number of the one that is due.
inline const IntPref kKeyBoxChefOpen{"KeyBoxChefOpen"};
/// The place of the due chest on its own map.
inline const IntPref kOpenChestPerLevels{"OpenChestPerLevels"};
/// The last restaurant whose closing chest was opened.
inline const IntPref kUnlockChapterWithBoxOnZone{"UnlockChapterWithBoxOnZone"};
/// "2_7" from the win that earns that level's key until the key has flown into the chest.
inline const StringPref kLevelGetKey{"level_get_key"};
/// Set to the first zone's last restaurant once one from there on is opened with its gate key in hand.
inline const IntPref kCurrentChapter{"CurrentChapter"};

}  // namespace prefs

struct ChestProgress {
  /// The places of the chests that open the gates of a zone's second to fifth restaurants.
  static constexpr std::array boxKeyIndexChangeRes{1, 2, 5, 9};

  /// Works the counters out from the save, unless they exist.
  static void Initialise();
  /// For when the save has been replaced: the next map works them out again.
  static void Forget();
  /// Gives up the chests of earlier zones, which would otherwise keep this one's from ever coming.
  static void CatchUpWith(const Zone& zone);

  /// The place of the due chest; out of range when it belongs to another zone.
  static int DueIn(const Zone& zone) { return prefs::kKeyBoxChefOpen.Get() - zone.chestBase; }

  /// For the restaurant at that place of a zone. The first and the fifth have no gate.
  static bool IsGateOpen(int position);
  /// Whether the key of the gate at that place has been earned; the places without a gate have no key.
  static bool HasGateKey(int position);
  /// Opens the gate of each chest up to that place.
  static void OpenGatesUpTo(int chestPosition);
};

}  // namespace pan
