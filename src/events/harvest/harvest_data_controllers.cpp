/*
 * Holds the rules of both harvests over stored preferences: wins add points, losses and quits take
 * lives, and the points are measured against milestones read from content. The Record methods only
 * note results; CheckCountLevelLose applies the loss of all lives later, when the menu button
 * calls it. The button and the panel both ask WaitingMilestone whether there is something to
 * claim.
 */
#include "events/harvest/harvest_data_controllers.h"

#include <algorithm>

#include "core/remote/firebase_service_controller.h"
#include "core/saturating.h"
#include "events/reward_table.h"

namespace pan {

Harvest::Harvest(const Kind& kind)
    : LiveEvent(kind.defaultLevel),
      eventName(kind.eventName),
      hasShow("HasShow" + kind.keySuffix),
      hash(kind.keyPrefix + "hash"),
      doneEvent(kind.keyPrefix + "DoneEvent"),
      points(kind.keyPrefix + "CountLevelPlay"),
      claimReward(kind.keyPrefix + "claimReward"),
      lives(kind.keyPrefix + "CountLevelLose"),
      firstTutorial(kind.keyPrefix + "FirstTutorial"),
      firstLose("FirstLose" + kind.keySuffix) {}

void Harvest::Load(const ContentSource& source, std::string_view listName) {
  LoadSettings(source);
  milestones = ReadRewardTable<HarvestMilestone>(source, listName, [](const std::vector<HarvestMilestone>& table) {
    // Strictly rising counts keep the span between two milestones above zero; 5 followed by 5
    // fails.
    return table.size() >= kMilestones && RisesStrictly(table, &HarvestMilestone::levelCount);
  });
}

const HarvestMilestone* Harvest::GetMilestone(int index) const { return EntryAt(milestones, index); }

void Harvest::RecordWin() {
  if (IsRunning()) points.Add(1);
}

void Harvest::RecordLoss() {
  // Once the page about losing is dismissed, later losses do not make it due again.
  if (IsRunning() && firstLose.Get() != kTutorialDone) firstLose.Set(kTutorialDue);
  RecordQuit();
}

void Harvest::RecordQuit() {
  // Lifts the count to at least 1 before subtracting, so 3 becomes 2 and 0 stays 0.
  if (IsRunning()) lives.Set(std::max(lives.Get(), 1) - 1);
}

void Harvest::CheckCountLevelLose() {
  if (lives.Get() != 0) return;
  if (GetMilestone(claimReward.Get())) points.Set(PointsOfLastClaimed());
  lives.Set(kLives);
}

std::optional<Harvest::Span> Harvest::ProgressSpan() const {
  const HarvestMilestone* next = GetMilestone(claimReward.Get());
  if (!next) return std::nullopt;
  const int from = PointsOfLastClaimed();
  // Both numbers count from the last milestone claimed: with milestones at 5 and 10, one claimed
  // and 7 points, the span is 2 of 5. Points past the next milestone are not capped.
  return Span{.fillNow = SaturatingAdd(points.Get(), -from), .fillMax = next->levelCount - from};
}

std::optional<int> Harvest::WaitingMilestone() const {
  // Milestones are claimed one at a time: when the points have passed two, the second waits only
  // after the first is recorded.
  const int claimed = claimReward.Get();
  const HarvestMilestone* next = GetMilestone(claimed);
  if (!next || points.Get() < next->levelCount) return std::nullopt;
  return claimed;
}

float Harvest::BarShare(int points) { return std::clamp(static_cast<float>(points) / kBarPoints, 0.0f, 1.0f); }

Harvest::Fill Harvest::ClaimFill(bool endsAtBar) const {
  const int p = points.Get();
  const HarvestMilestone* last = GetMilestone(static_cast<int>(milestones.size()) - 1);
  // With the last milestone at 14, 15 points would fill from 14/16 to 15/16; this case fills from
  // 15/16 to 1 instead.
  if (endsAtBar && last && p > last->levelCount) return {.from = BarShare(kBarPoints - 1), .to = 1};
  // Points beyond the bar's end would leave the fill short of a target past it, and the claim would never come.
  return {.from = BarShare(p - 1), .to = BarShare(p)};
}

int Harvest::PointsOfLastClaimed() const {
  const HarvestMilestone* last = GetMilestone(claimReward.Get() - 1);
  return last ? last->levelCount : 0;
}

void OrangeHarvestDataController::LoadDefaultItemOrangeData() {
  Load(FirebaseServiceController::GetItemOrangeHarvest(), "ItemOrangeHarvest");
}

void PumkinDataController::LoadDefaultItemPumkinData() {
  Load(FirebaseServiceController::GetItemPumkinHarvest(), "ItemPumkin");
}

}  // namespace pan
