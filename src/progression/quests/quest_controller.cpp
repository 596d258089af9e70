/*
 * Draws the set of quests, one per tier, and keeps it filled, counted and saved. InitiateQuest
 * loads the saved progress, ends a set whose time is up, fills each tier and only then subscribes
 * to messages, which Handle passes to the active quests. The set holds pointers into
 * `registerQuests`, so that vector must not be resized after the draw. Claiming and swapping save
 * the quests they touch at once; plain counting is saved on pause, on destruction or on request.
 */
#include "progression/quests/quest_controller.h"

#include "core/player/data_controller.h"
#include "engine/base/random.h"
#include "engine/scene/registry.h"
#include "services/ads/ads_controller.h"

namespace pan {
namespace {

constexpr LevelId kUnlockLevel{2, 1};

// The candidates must not be empty, since the pick is dereferenced unchecked; both callers test
// that first.
Quest& PickAndActivate(std::vector<Quest*> candidates) {
  Quest& quest = *Random::Game().Pick(candidates);
  quest.Active();
  return quest;
}

}  // namespace

REGISTER_COMPONENT(QuestController, Component);

bool QuestController::IsQuestUnlocked() { return kUnlockLevel.IsPassed(); }

double QuestController::SecondsLeft() {
  return std::max(kSetSeconds - TimeStamp::Since(prefs::QUEST_TIMESTAMP.Get(), TimeStamp::UtcNow()), 0.0);
}

void QuestController::InitiateQuest() {
  // `hasInit` is set only once quests are unlocked, so a call made too early does nothing and a
  // later one in the same run can still start them.
  if (hasInit || !IsQuestUnlocked()) return;
  hasInit = true;
  LoadFromJson();
  // The files must be loaded by now, because `isActivated` comes from them. The comparison with 0
  // is exact, since SecondsLeft returns 0.0 for a set that has run out.
  if (SecondsLeft() == 0 || std::ranges::none_of(registerQuests, &Quest::isActivated)) BeginNewSet();
  for (int tier = 1; tier <= kTiers; ++tier) FillTier(tier);
  for (const Quest& quest : registerQuests) MessageManager::instance->AddSubcriber(quest.messageType, *this);
}

void QuestController::BeginNewSet() {
  newQuestActived = true;
  SetClaimState(false);
  prefs::QUEST_TIMESTAMP.Set(TimeStamp::ToStored(TimeStamp::UtcNow()));
  // The ad counts are kept under "quest_ads_1" to "quest_ads_3"; a panel row gets a fresh
  // allowance only if its `adsName` is one of these.
  for (int row = 1; row <= kTiers; ++row) AdsController::instance->ResetAdsCount(fmt::format("quest_ads_{}", row));
  for (Quest& quest : registerQuests) {
    if (quest.isActivated) quest.Deactive();
  }
}

// Tier by tier, so that a lost file costs one quest and not the whole set.
void QuestController::FillTier(int tier) {
  Quest* kept = nullptr;
  for (Quest& quest : registerQuests) {
    if (quest.tier != tier || !quest.isActivated) continue;
    // A tier keeps the first active quest found and clears further ones, so no row gets two.
    if (kept) {
      quest.Deactive();
    } else {
      kept = &quest;
    }
  }
  if (!kept && !Candidates(tier).empty()) kept = &PickAndActivate(Candidates(tier));
  // With no quest for a tier nothing is added, and later tiers move up a place. Index equals tier
  // less one only while IsReady holds.
  if (kept) activeQuests.push_back(kept);
}

std::vector<Quest*> QuestController::Candidates(int tier) {
  std::vector<Quest*> candidates;
  for (Quest& quest : registerQuests) {
    if (quest.tier == tier && !quest.isActivated && quest.MeetUnlockRequirement()) candidates.push_back(&quest);
  }
  return candidates;
}

void QuestController::Handle(const Message& message) {
  for (Quest* quest : activeQuests) quest->Handle(message);
}

int QuestController::ClaimedCount() const {
  return static_cast<int>(std::ranges::count_if(activeQuests, &Quest::isClaimed));
}

bool QuestController::HasClaimableQuest() const { return std::ranges::any_of(activeQuests, &Quest::IsClaimable); }

bool QuestController::HasUncompletedQuest() const {
  return std::ranges::any_of(activeQuests,
                             [](const Quest* quest) { return !quest->IsCompleted() && !quest->isClaimed; });
}

bool QuestController::ClaimQuest(int index) {
  Quest& quest = ActiveQuest(index);
  if (!quest.IsClaimable()) return false;
  // The flag is saved before the caller pays, and a second call finds the quest no longer
  // claimable.
  quest.isClaimed = true;
  quest.SaveToJson();
  return true;
}

bool QuestController::CanRenewQuest(int index) {
  const Quest& quest = ActiveQuest(index);
  return !quest.IsCompleted() && !quest.isClaimed && !Candidates(quest.tier).empty();
}

bool QuestController::RenewQuest(int index) {
  if (!CanRenewQuest(index)) return false;
  Quest& old = ActiveQuest(index);
  // The old quest is still active during the pick, so it cannot be drawn as its own replacement.
  // Deactivating it first would make it a candidate again.
  activeQuests.at(index) = &PickAndActivate(Candidates(old.tier));
  old.Deactive();
  return true;
}

void QuestController::SaveToJson() const {
  for (const Quest* quest : activeQuests) quest->SaveToJson();
}

void QuestController::LoadFromJson() {
  for (Quest& quest : registerQuests) quest.LoadFromJson();
}

void QuestController::OnApplicationPause(bool paused) {
  if (paused) SaveToJson();
}

}  // namespace pan
