/*
 * Fits a row of identical units to what the player owns and shares out their taps. OnLoaded()
 * settles the list of units; Start() schedules SetUp(), which reads the level and then shows
 * units, body and looks. From then on a tap reaches OnSelect(), and ServeFood() asks the units in
 * order.
 */
#include "stations/groups/station_group.h"

#include <ranges>

#include "engine/input/tap_area.h"
#include "engine/scene/registry.h"
#include "stations/machine.h"

namespace pan {

REGISTER_COMPONENT(StationGroup, KitchenFixture);

void StationGroup::OnLoaded() {
  if (units.empty()) {
    for (const auto& child : node.Children()) {
      if (const Ref<KitchenPiece> piece = child->Get<KitchenPiece>()) units.push_back(piece);
    }
  }
  if (units.empty()) throw Error("the group \"{}\" has no units", node.name);
  if (!locks.empty() && locks.size() != units.size()) throw Error("\"{}\" needs a lock for each unit", node.name);
}

KitchenNeeds StationGroup::Needs() const {
  return {.stations = {StationId(rules.unlockedBy), StationId(rules.countedBy)}};
}

int StationGroup::StationId(IdOf source) const {
  // A machineId of 0 counts as unset and falls back to the first unit.
  return source == IdOf::MachineId && machineId != 0 ? machineId : units.at(0)->id;
}

void StationGroup::Start() {
  rest = RestingPose::Of(node);
  StartRoutine(SetUpLater());
}

Routine StationGroup::SetUpLater() {
  if (rules.delay > 0) co_await Wait(rules.delay, rules.clock);
  SetUp();
}

void StationGroup::SetUp() {
  // The body, the colliders and ServeFood() work from this level, so it is read first. Dress()
  // comes last because it picks a unit that ShowUnits() has left active.
  machineLevel = Hub().GetMachineLevel(StationId(IdOf::FirstUnit));
  ShowUnits();
  ShowBody();
  TakeTaps();
  if (rules.dressing == Dressing::Always || (rules.dressing == Dressing::IfUnlocked && IsUnlocked())) Dress();
}

void StationGroup::ShowUnits() {
  const int owned = Owned();
  if (rules.spare == SpareUnits::Locked) {
    for (int i = 0; i < std::ssize(units); ++i) units[i].As<Machine>()->SetUnlocked(i < owned);
    return;
  }
  ShowFirst(owned, units);
  if (rules.spare == SpareUnits::Replaced) ShowLocks(units, locks, owned);
}

void StationGroup::ShowFirst(int count, const Units& shown) {
  for (int i = 0; i < std::ssize(shown); ++i) shown[i]->node.SetActive(i < count);
}

void StationGroup::ShowLocks(const Units& under, std::vector<Ref<Node>>& signs, int firstLocked) const {
  for (int i = 0; i < std::ssize(under); ++i) {
    // Grows the list one lock at a time: with no signs and 3 units, i equals the size at each step
    // and 3 are made. Signs already there are kept.
    if (i == std::ssize(signs)) {
      signs.push_back(lockPrefab.Instantiate(node));
      signs.back()->SetWorldPosition(under[i]->node.WorldPosition());
    }
    signs[i]->SetActive(i >= firstLocked);
  }
}

void StationGroup::ShowBody() {
  const bool hasBody = rules.bodyBy == BodyBy::LevelEvenIfLocked || IsUnlocked();
  const int shown = rules.bodyBy == BodyBy::Count ? Count() : machineLevel;
  // Level 2 shows the body at index 1; a number beyond the last body shows none.
  for (int i = 0; i < std::ssize(machineBodies); ++i) machineBodies[i]->SetActive(hasBody && i + 1 == shown);
}

void StationGroup::TakeTaps() {
  const auto listenTo = [this](TapArea& area) { area.onTap.Connect(*this, [this] { OnSelect(); }); };
  for (const auto& unit : units) {
    const Ref<Machine> machine = unit.As<Machine>();
    if (machine && machine->LeavesTapsToGroup() && machine->tapArea) listenTo(*machine->tapArea);
  }
  if (const Ref<Node> collider = ClampedAt(machineColliders, machineLevel - 1); collider && IsUnlocked()) {
    collider->SetActive(true);
    listenTo(collider->Require<TapArea>());
  }
}

void StationGroup::Dress() {
  for (const auto& unit : units) unit->SetupSkin();
  const FinishedUpgrade upgrade = SettleStationUpgrade(StationId(IdOf::FirstUnit));
  // The upgrade is shown once, on the last unit that is active.
  for (const auto& unit : units | std::views::reverse) {
    if (!unit->node.IsActiveSelf()) continue;
    unit->ShowUpgrade(upgrade);
    return;
  }
}

void StationGroup::OnSelect() {
  if (rules.tapBounce) Bounce(node, rest, *rules.tapBounce);
  ServeFood();
}

void StationGroup::ServeFood() {
  // take() needs a count that is not negative, and stops at the end if the level exceeds the
  // units. At level 2 with 3 units, the first two are asked.
  for (const auto& unit : units | std::views::take(std::max(machineLevel, 0))) {
    const Ref<Machine> machine = unit.As<Machine>();
    if (machine && machine->ServeFood()) return;
  }
}

}  // namespace pan
