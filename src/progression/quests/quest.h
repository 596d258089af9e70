#pragma once

#include <string>

#include "core/content/item_ids.h"
#include "core/messages/message.h"
#include "engine/data/text.h"

namespace pan {

/// What a quest counts among the messages of its type.
enum class QuestKind {
  /// The gold gained.
  CoinQuest,
  /// Every message.
  CommonQuest,
  /// The uses of its `itemType`.
  ItemQuest,
  /// The wins that meet its `questType`.
  LevelQuest,
  /// The gold spent, or with `isLevelQuest` the upgrades that reach the top level at once.
  UpgradeQuest,
};
ENUM_NAMES(QuestKind, CoinQuest, CommonQuest, ItemQuest, LevelQuest, UpgradeQuest);

enum class WinCondition { Any, NothingBurned, NothingThrown, NobodyLost, ThreeStarReplay };
ENUM_NAMES(WinCondition, Any, NothingBurned, NothingThrown, NobodyLost, ThreeStarReplay);

/// One quest of the catalogue, with the player's progress in it. Each has a file of its own in the data folder.
struct Quest {
  static constexpr std::string_view SAVE_FOLDER = "GameEvent/Quests/";

  Text Name() const { return Tr(nameKey); }
  /// Its text has the target as `{0}`, and a booster quest's has the booster as `{1}`.
  Text Description() const;
  Text Progress() const;
  /// That count over the target: "3/5".
  Text OutOfTarget(int shownCount) const;
  /// How full its bar is at that count, from 0 to 1.
  float FractionAt(float shownCount) const;

  bool IsCompleted() const { return count >= rewardThreshold; }
  bool IsClaimable() const { return IsCompleted() && !isClaimed; }
  /// Whether it may be drawn now.
  bool MeetUnlockRequirement() const;
  /// Counts the message, if it is of this quest's type.
  void Handle(const Message& message);

  /// Both start it from nothing, and save.
  void Active();
  void Deactive();
  void Reset();

  std::string FileName() const;
  void SaveToJson() const;
  /// Takes only the progress. A file that is missing or damaged changes nothing.
  void LoadFromJson();

  /// Names its file.
  std::string name;
  QuestKind kind = QuestKind::CommonQuest;
  int id = 0;
  int tier = 1;
  int coinReward = 0;
  int rewardThreshold = 0;
  std::string nameKey;
  std::string descriptionKey;
  std::string icon;
  CookingMessageType messageType{};
  int itemType = ItemId::kAntiOvercook;
  WinCondition questType = WinCondition::Any;
  bool isLevelQuest = false;

  int count = 0;
  /// The count that the player last saw.
  int tmpCount = 0;
  bool isClaimed = false;
  /// Whether it belongs to the current set.
  bool isActivated = false;

  FIELDS(name, kind, id, tier, coinReward, rewardThreshold, nameKey, descriptionKey, icon, messageType, itemType,
         questType, isLevelQuest, count, tmpCount, isClaimed, isActivated)
};

}  // namespace pan
