/// The rules of upgrades, for stations and ingredients alike.
#pragma once

#include <string_view>

#include "engine/data/text.h"

namespace pan {

struct RestaurantData;
struct UpgradeProcess;

enum class UpgradeKind { Machine, Ingredient };

/// The names under which one kind of upgrade is shown and reported.
struct UpgradeTraits {
  /// Followed by the chapter.
  std::string_view screenTemplate;
  /// Followed by the id.
  std::string_view nameKey;
  std::string_view lockedKey;
  std::string_view goldDestination;
  std::string_view adLocation;

  static const UpgradeTraits& Of(UpgradeKind kind);
};

/// The rubies that finish a wait of that many seconds at once; 0 when it is free.
int RubiesToFinish(int secondsLeft, const RestaurantData& restaurant);

/// A station or ingredient of the current restaurant. It holds nothing but its identity: all answers come from the
/// content and the save.
struct UpgradeItem {
  UpgradeKind kind = UpgradeKind::Machine;
  int id = 0;

  const UpgradeTraits& Traits() const { return UpgradeTraits::Of(kind); }
  bool IsMachine() const { return kind == UpgradeKind::Machine; }
  Text Name() const;
  int Level() const;
  bool IsAtTopLevel() const;
  bool IsUnlocked() const;
  bool IsRecommended() const;

  // The next upgrade.
  int Price() const;
  int UpgradeTime() const;
  bool IsAffordable() const;
  bool CanBegin() const { return !IsAtTopLevel() && !IsWaiting(); }
  /// Starts the wait, and charges nothing.
  void Begin() const;
  /// Tells the message bus of an upgrade bought at that price.
  void Announce(int price) const;

  // The upgrade under way.
  /// Null without one. A finished one stays until both the menu and a level have shown it.
  UpgradeProcess* Process() const;
  void RemoveProcess() const;
  bool IsWaiting() const;
  /// 2 once a video has doubled it, which also counts for the time already waited.
  int Speed() const;
  /// 0 when nothing waits.
  double SecondsLeft() const;
  bool HasJustCompleted() const;
  /// Raises the level and saves. Returns false, having done nothing, unless an upgrade waits: so whoever comes second
  /// cannot raise it again.
  bool CompleteInMenu(bool showInLevel) const;
};

}  // namespace pan
