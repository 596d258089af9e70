/*
 * Turns game messages into quest progress and keeps that progress in one file per quest. A message
 * has to pass the type check in Handle; Gain then applies the rule for the quest's kind and
 * returns how much to add to `count`. Active and Deactive write the cleared state at once, while a
 * count raised by Handle stays in memory until SaveToJson is called. Loading takes only the count
 * and two flags, so targets and rewards stay those of the catalogue.
 */
#include "progression/quests/quest.h"

#include "core/player/data_controller.h"
#include "core/saturating.h"
#include "engine/data/data_folder.h"
#include "engine/data/record.h"

namespace pan {
namespace {

constexpr int kAllStars = 3;

/// The part of a quest's file that is read back; the rest is the catalogue's to say.
struct StoredProgress {
  int count = 0;
  bool isClaimed = false;
  bool isActivated = false;

  FIELDS(count, isClaimed, isActivated)
};

bool Meets(const msg::OnWinGame& win, WinCondition condition) {
  switch (condition) {
    case WinCondition::Any: return true;
    case WinCondition::NothingBurned: return win.burnedDishes == 0;
    case WinCondition::NothingThrown: return win.thrownDishes == 0;
    case WinCondition::NobodyLost: return win.lostCustomers == 0;
    case WinCondition::ThreeStarReplay: return win.starsBefore == kAllStars;
  }
  return false;
}

// With `isLevelQuest` the comparison turns into 1 or 0, so only an upgrade to the top level
// counts. Otherwise the price is added: an upgrade for 300 takes a count of 200 to 500.
int UpgradeGain(const Quest& quest, const Message& message) {
  const auto gain = [&](const auto& upgrade) -> int {
    return quest.isLevelQuest ? upgrade.level == kMaxUpgradeLevel : upgrade.price;
  };
  if (const auto* upgrade = message.If<msg::OnUpgradeMachine>()) return gain(*upgrade);
  return gain(message.As<msg::OnUpgradeIngredient>());
}

int Gain(const Quest& quest, const Message& message) {
  switch (quest.kind) {
    // A negative change adds 0, so spending gold does not undo progress.
    case QuestKind::CoinQuest: return std::max(message.As<msg::OnCoinChange>().change, 0);
    case QuestKind::CommonQuest: return 1;
    case QuestKind::ItemQuest: return message.As<msg::OnUseItem>().itemId == quest.itemType;
    case QuestKind::LevelQuest: return Meets(message.As<msg::OnWinGame>(), quest.questType);
    case QuestKind::UpgradeQuest: return UpgradeGain(quest, message);
  }
  return 0;
}

}  // namespace

Text Quest::Description() const {
  const bool namesBooster = kind == QuestKind::ItemQuest && std::ranges::count(ItemId::kBoosters, itemType) > 0;
  if (!namesBooster) return Tr(descriptionKey, rewardThreshold);
  return Tr(descriptionKey, rewardThreshold, Tr(fmt::format("item_name_{}", itemType)));
}

Text Quest::Progress() const { return IsCompleted() ? Tr("achi_complete") : OutOfTarget(count); }

Text Quest::OutOfTarget(int shownCount) const { return fmt::format("{}/{}", shownCount, rewardThreshold); }

// The divisor is at least 1, so a target of 0 does not divide by zero. A count of 7 with a target
// of 5 gives 1.4, which is clamped to a full bar.
float Quest::FractionAt(float shownCount) const { return Clamp01(shownCount / std::max(rewardThreshold, 1)); }

bool Quest::MeetUnlockRequirement() const {
  return kind != QuestKind::ItemQuest || DataController::instance->IsItemUnlocked(itemType);
}

void Quest::Handle(const Message& message) {
  // Gain reads the message by the quest's kind, so a catalogue entry must pair its kind with a
  // message type that carries that data.
  if (message.type == messageType) count = SaturatingAdd(count, Gain(*this, message));
}

void Quest::Active() {
  Reset();
  isActivated = true;
  SaveToJson();
}

void Quest::Deactive() {
  Reset();
  SaveToJson();
}

void Quest::Reset() {
  count = 0;
  tmpCount = 0;
  isClaimed = false;
  isActivated = false;
}

std::string Quest::FileName() const {
  std::string file = fmt::format("{}{}.quest", SAVE_FOLDER, name);
  // The name "Win Big" gives "GameEvent/Quests/Win_Big.quest". Names that differ only in a space
  // and an underscore would share a file.
  std::ranges::replace(file, ' ', '_');
  return file;
}

void Quest::SaveToJson() const { DataFolder::Get().Write(FileName(), ToJson(*this)); }

void Quest::LoadFromJson() {
  const FileContents file = DataFolder::Get().Read(FileName());
  if (file.IsMissing()) return;
  std::string problem = file.problem;
  const auto stored = file ? TryFromJson<StoredProgress>(file.bytes, &problem) : std::nullopt;
  if (!stored) {
    DataFolder::Get().SetAside(FileName(), fmt::format("cannot be used ({}), so the quest starts over", problem));
    return;
  }
  count = std::max(stored->count, 0);
  // Loaded progress counts as already seen, so the menu's card reports only what is gained in this
  // run.
  tmpCount = count;
  isClaimed = stored->isClaimed;
  isActivated = stored->isActivated;
}

}  // namespace pan
