#pragma once

#include <array>

namespace pan {

/// What the truck does at one level.
struct TruckLevel {
  int batch = 0;
  int storage = 0;
  int waitSeconds = 0;
  /// In rubies, for the step to the next level.
  int upgradeCost = 0;
};

inline constexpr std::array kTruckLevels{
    TruckLevel{.batch = 5, .storage = 20, .waitSeconds = 14400, .upgradeCost = 150},
    TruckLevel{.batch = 8, .storage = 30, .waitSeconds = 13500, .upgradeCost = 200},
    TruckLevel{.batch = 11, .storage = 40, .waitSeconds = 12600, .upgradeCost = 250},
    TruckLevel{.batch = 14, .storage = 50, .waitSeconds = 11700, .upgradeCost = 300},
    TruckLevel{.batch = 17, .storage = 60, .waitSeconds = 10800, .upgradeCost = 350},
    TruckLevel{.batch = 20, .storage = 70, .waitSeconds = 9900, .upgradeCost = 400},
    TruckLevel{.batch = 23, .storage = 80, .waitSeconds = 9000, .upgradeCost = 450},
};

/// The rules of the truck that makes ice cream while the player is away. Its state is in the player's record, which
/// the caller saves.
class IceCreamTruck {
 public:
  static constexpr int kTopLevel = kTruckLevels.size() - 1;

  static bool IsUnlocked();
  static int Level();
  static const TruckLevel& Current() { return kTruckLevels.at(Level()); }
  static int Stock();
  static bool IsStorageFull() { return Stock() >= Current().storage; }

  /// Takes the time that has passed off the wait, and returns the seconds left.
  static int Settle();
  /// Adds as much of the batch as there is room for, and waits anew. Returns false when it is not ready.
  static bool Claim();
  /// Pays, and waits anew even if a batch was ready. Returns false without the rubies, or at the top.
  static bool Upgrade();

 private:
  static void RestartWait();
};

}  // namespace pan
