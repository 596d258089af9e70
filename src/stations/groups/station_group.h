#pragma once

#include "core/player/progress_view.h"
#include "stations/base/kitchen_piece.h"

namespace pan {

/// What becomes of the units that the player does not have.
enum class SpareUnits {
  Hidden,
  /// They stay in view under their own lock signs.
  Locked,
  /// They are hidden, and one of the group's `locks` stands in each one's place.
  Replaced,
};

/// Whose record a group reads.
enum class IdOf { FirstUnit, MachineId };

/// When a group gives its units their looks, and shows an upgrade that has finished.
enum class Dressing { Never, IfUnlocked, Always };

/// Which one of a group's `machineBodies` is shown.
enum class BodyBy { Level, LevelEvenIfLocked, Count };

struct GroupRules {
  /// Its units have read their levels by then. A delay on the game's clock does not pass while that is frozen.
  float delay = 0;
  Clock clock = Clock::Game;
  IdOf unlockedBy = IdOf::FirstUnit;
  IdOf countedBy = IdOf::FirstUnit;
  SpareUnits spare = SpareUnits::Hidden;
  Dressing dressing = Dressing::Never;
  BodyBy bodyBy = BodyBy::Level;
  /// How the group answers a tap that it passes on, if at all.
  std::optional<GestureTiming> tapBounce;
};

/// The identical units of one station, or a set of plates. A scene holds as many as the player can ever have; shortly
/// after it opens, their group takes away the rest.
class StationGroup : public KitchenFixture {
 public:
  using Units = std::vector<Ref<KitchenPiece>>;

  /// Asks one unit for each of the station's levels in turn, until one of them serves.
  void ServeFood();
  /// A tap on a unit that leaves taps to its group, or on one of the `machineColliders`.
  void OnSelect();
  HANDLERS(OnSelect)

  KitchenNeeds Needs() const override;

  /// By default the group's own children. The first one's `id` is the station's.
  Units units;
  /// For groups that may read another station's record. By default the first unit's.
  int machineId = 0;
  /// One for each level, or for each number of units.
  std::vector<Ref<Node>> machineBodies;
  /// A tap area for each level. Write them inactive.
  std::vector<Ref<Node>> machineColliders;
  /// One for each unit. By default they are copies of `lockPrefab`.
  std::vector<Ref<Node>> locks;
  Template lockPrefab{"LockSign"};
  FIELDS(units, machineId, machineBodies, machineColliders, locks, lockPrefab)

 protected:
  explicit StationGroup(const GroupRules& rules) : KitchenFixture(SetUpOrder::Groups), rules(rules) {}

  void OnLoaded() override;
  virtual void SetUp();

  int StationId(IdOf source) const;
  bool IsUnlocked() const { return IsStationUnlocked(StationId(rules.unlockedBy)); }
  int Count() const { return Hub().GetMachineCount(StationId(rules.countedBy)); }
  int Owned() const { return IsUnlocked() ? Count() : 0; }

  static void ShowFirst(int count, const Units& shown);
  /// Shows a lock on each unit from `firstLocked` on, and makes the locks if the scene has none.
  void ShowLocks(const Units& under, std::vector<Ref<Node>>& signs, int firstLocked) const;

  GroupRules rules;

 private:
  void Start() override;
  Routine SetUpLater();
  void ShowUnits();
  void ShowBody();
  void TakeTaps();
  void Dress();

  RestingPose rest;
  int machineLevel = 1;
};

}  // namespace pan
