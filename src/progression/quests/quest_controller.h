#pragma once

#include <vector>

#include "core/keeper.h"
#include "core/messages/message_manager.h"
#include "core/time/time_stamp.h"
#include "engine/data/preferences.h"
#include "progression/quests/quest.h"

namespace pan {

namespace prefs {

/// When the current set of quests was drawn, in UTC.
inline const FloatPref QUEST_TIMESTAMP{"quest_timestamp"};
/// 1 once its chest was claimed.
inline const IntPref REWARD_STATE{"quest_reward_state"};

}  // namespace prefs

/// Owns the catalogue of daily quests and the current set, one from each tier, to which it passes the bus's messages.
/// A set that has had its time is replaced in the next run of the game.
class QuestController final : public Keeper<QuestController>, public IMessageHandle {
 public:
  static constexpr int kTiers = 3;
  static constexpr int kSetSeconds = 12 * kSecondsPerHour;

  static Ref<QuestController> Instance() { return instance; }
  static bool IsQuestUnlocked();
  /// Reads the files and draws what is due. It does so once in a run, as soon as quests are unlocked.
  void InitiateQuest();
  /// Whether there is a whole set to show.
  bool IsReady() const { return activeQuests.size() == kTiers; }

  /// By row: the index is the tier, less one.
  Quest& ActiveQuest(int index) { return *activeQuests.at(index); }
  int ClaimedCount() const;
  bool HasClaimableQuest() const;
  bool HasUncompletedQuest() const;
  /// Marks it claimed, and pays nothing. Returns false when it was not claimable.
  bool ClaimQuest(int index);
  bool CanRenewQuest(int index);
  /// Swaps it for another of its tier. Returns false when there is none, or it is complete.
  bool RenewQuest(int index);

  static bool ClaimState() { return prefs::REWARD_STATE.Get() == 1; }
  static void SetClaimState(bool claimed) { prefs::REWARD_STATE.Set(claimed); }
  bool IsChestWaiting() const { return ClaimedCount() == kTiers && !ClaimState(); }
  /// Of the current set; never below 0.
  static double SecondsLeft();

  /// Writes the current set's progress. The other quests were written when they left it.
  void SaveToJson() const;

  /// A set was drawn in this run, and the player has yet to look at it.
  bool newQuestActived = false;
  /// The catalogue, which never changes in size: the set points into it.
  std::vector<Quest> registerQuests;
  FIELDS(registerQuests)

 private:
  void Handle(const Message& message) override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override { SaveToJson(); }

  void LoadFromJson();
  void BeginNewSet();
  void FillTier(int tier);
  /// The quests of that tier that could join the set.
  std::vector<Quest*> Candidates(int tier);

  std::vector<Quest*> activeQuests;
  bool hasInit = false;
};

}  // namespace pan
