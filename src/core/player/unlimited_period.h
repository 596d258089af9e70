#pragma once

#include <optional>

namespace pan {

struct GameData;

/// What the player can have without limit for a while.
enum class Unlimited { Energy, AntiOvercook, InstantCook, AutoServed };

/// Nothing for an item that has no unlimited mode.
std::optional<Unlimited> UnlimitedModeOf(int itemId);

/// The two fields of the save that make one unlimited period: it lasts `seconds` from `stamp` on.
struct UnlimitedPeriod {
  static UnlimitedPeriod In(GameData& gameData, Unlimited kind);

  int& seconds;
  double& stamp;

  int Elapsed() const;
  int SecondsLeft() const;
  bool IsRunning() const { return SecondsLeft() > 0; }

  void SetSeconds(int value) const { seconds = value > 0 ? value : 0; }
  /// Extends a running period, or begins a new one now.
  void Add(int minutes) const;
  /// Takes the time that has passed off `seconds`.
  void Settle() const;
};

}  // namespace pan
