/*
 * Answers the questions about one upgrade by sending each to the station's or the ingredient's
 * side of DataController, so that the screens need not tell the two apart. An upgrade goes from
 * Begin, which adds a process, through IsWaiting and SecondsLeft to CompleteInMenu, which raises
 * the level. The process in the save is the only record of the wait, and it is looked up anew on
 * each call.
 */
#include "progression/upgrades/upgrade_item.h"

#include "core/messages/message_manager.h"
#include "core/player/data_controller.h"
#include "core/saturating.h"

namespace pan {
namespace {

constexpr UpgradeTraits kMachineTraits{.screenTemplate = "MachineUpgrades",
                                       .nameKey = "machine_name_",
                                       .lockedKey = "unlock_machin_panel_message",
                                       .goldDestination = "upgrade_machine",
                                       .adLocation = "MachineUpgrade"};
constexpr UpgradeTraits kIngredientTraits{.screenTemplate = "IngredientUpgrades",
                                          .nameKey = "ingredient_name_",
                                          .lockedKey = "unlock_ingredient_panel_message",
                                          .goldDestination = "upgrade_ingredient",
                                          .adLocation = "IngredientUpgrade"};

/// In the menu only finished levels count towards an unlock.
constexpr int kNoLevelInPlay = -1;

DataController& Data() { return *DataController::instance; }

}  // namespace

const UpgradeTraits& UpgradeTraits::Of(UpgradeKind kind) {
  return kind == UpgradeKind::Machine ? kMachineTraits : kIngredientTraits;
}

int RubiesToFinish(int secondsLeft, const RestaurantData& restaurant) {
  // With a `nowRubyTime` of 30 and a `conversTimeValue` of 60, 30 seconds cost nothing, 31 cost 1
  // ruby, 60 cost 2 and 125 cost 3. A conversion value of 0 or less gives a flat price of 1 and
  // avoids the division.
  if (secondsLeft <= restaurant.nowRubyTime) return 0;
  return restaurant.conversTimeValue > 0 ? SaturatingAdd(secondsLeft / restaurant.conversTimeValue, 1) : 1;
}

Text UpgradeItem::Name() const { return Tr(fmt::format("{}{}", Traits().nameKey, id)); }

int UpgradeItem::Level() const { return IsMachine() ? Data().GetMachineLevel(id) : Data().GetIngredientLevel(id); }

// Not a test for equality, so a level beyond the maximum also counts as the top.
bool UpgradeItem::IsAtTopLevel() const { return Level() >= kMaxUpgradeLevel; }

bool UpgradeItem::IsUnlocked() const {
  return IsMachine() ? Data().IsMachineUnlocked(id, kNoLevelInPlay) : Data().IsIngredientUnlocked(id, kNoLevelInPlay);
}

bool UpgradeItem::IsRecommended() const {
  return id == (IsMachine() ? Data().GetRecommendMachineUpgradeId() : Data().GetRecommendIngredientUpgradeId());
}

int UpgradeItem::Price() const {
  return IsMachine() ? Data().GetMachineUpgradeCost(id) : Data().GetIngredientUpgradeCost(id);
}

int UpgradeItem::UpgradeTime() const {
  return IsMachine() ? Data().GetMachineUpgradeTime(id) : Data().GetIngredientUpgradeTime(id);
}

bool UpgradeItem::IsAffordable() const { return IsUnlocked() && !IsAtTopLevel() && Price() <= Data().Gold(); }

void UpgradeItem::Begin() const {
  IsMachine() ? Data().AddMachineUpgradeProcess(id) : Data().AddIngredientUpgradeProcess(id);
}

// The level is read at the time of the call, but the price must be passed in, since Price() speaks
// of the next upgrade.
void UpgradeItem::Announce(int price) const {
  if (IsMachine()) {
    MessageManager::Send(msg::OnUpgradeMachine{.level = Level(), .price = price});
  } else {
    MessageManager::Send(msg::OnUpgradeIngredient{.level = Level(), .price = price});
  }
}

UpgradeProcess* UpgradeItem::Process() const {
  if (IsMachine()) return Data().gameData.GetUpgradeMachineProcessing(id);
  return Data().gameData.GetUpgradeIngredientProcessing(id);
}

void UpgradeItem::RemoveProcess() const {
  IsMachine() ? Data().RemoveMachineUpgradeProcess(id) : Data().RemoveIngredientUpgradeProcess(id);
}

// A process may exist without waiting: one with a `timeStamp` of 0 is still kept but has no time
// running.
bool UpgradeItem::IsWaiting() const { return Process() && Process()->timeStamp != 0; }

int UpgradeItem::Speed() const { return Process() && Process()->hasUsedX2Speed ? 2 : 1; }

double UpgradeItem::SecondsLeft() const {
  if (!IsWaiting()) return 0;
  // The speed applies to all the time since the start. Of 600 seconds, 200 after the start, 400
  // are left at normal speed and 200 at double speed; after 350 seconds at double speed the result
  // would be -100 and is raised to 0.
  return std::max(UpgradeTime() - (TimeStamp::UtcNow() - Process()->timeStamp) * Speed(), 0.0);
}

bool UpgradeItem::HasJustCompleted() const {
  return IsMachine() ? Data().HasJustCompletedMachineUpgradeProcess(id)
                     : Data().HasJustCompletedIngredientUpgradeProcess(id);
}

bool UpgradeItem::CompleteInMenu(bool showInLevel) const {
  // The guard makes a second call harmless, for instance when a video closes after the countdown
  // has already finished the upgrade.
  if (!IsWaiting()) return false;
  if (IsMachine()) {
    Data().CompletedMachineUpgrade(id, true, false);
  } else {
    Data().CompletedIngredientUpgrade(id);
    Data().HasCompletedIngredientUpgradeInMenu(id);
  }
  // The process goes only after the completion above. With `showInLevel` it stays, so that a level
  // can still show the upgrade as finished. Saving comes last and covers both steps.
  if (!showInLevel) RemoveProcess();
  Data().SaveData();
  return true;
}

}  // namespace pan
