/*
 * Turns the stars earned in the current restaurant into a row of reward boxes, and pays out those
 * the player opens. Each time the strip is switched on it reads the star total and the opened
 * marks, gives every box its status and scrolls to the one that matters most. A tap on a box then
 * depends on that status: a ready one hands its reward to the shared reward panel, one out of
 * reach shows a preview, and an opened one does nothing. Preview and payout both take their
 * contents from the same lookup, so they agree.
 */
#include "menu/detail/level_reward_progress.h"

#include <map>

#include "core/player/data_controller.h"
#include "core/rewards/reward_item_controller.h"
#include "core/widgets/simple_scroll_snap.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "menu/detail/detail_panel_controller.h"
#include "services/analytics/api_controller.h"

namespace pan {
namespace {

// The idle loop and the opening clip share this track.
constexpr int kBoxTrack = 1;
// Has to stay the highest key of kMilestoneRewards, as only this box can gain a border.
constexpr int kLastMilestone = 5;
/// The last box of each of the first restaurants holds a border for the profile too.
constexpr int kLastChapterWithBorder = 4;
// Item id of the border for chapter 1; the next chapters' ids follow on from it.
constexpr int kFirstBorder = 4;

// Keyed by box number, from 1. Item ids and amounts are parallel lists, so an id added to one
// needs an amount in the other.
const std::map<int, RewardOffer> kMilestoneRewards{
    {1, {.itemIds = {ItemId::kExtraTime}, .itemAmounts = {1}}},
    {2, {.unlimitEnergyTime = 10, .itemIds = {ItemId::kExtraCustomers}, .itemAmounts = {1}}},
    {3, {.unlimitEnergyTime = 15, .itemIds = {ItemId::kSecondChance}, .itemAmounts = {1}}},
    {4, {.unlimitEnergyTime = 20, .itemIds = {ItemId::kExtraTime}, .itemAmounts = {2}}},
    {5, {.rubyAmount = 40, .itemIds = {ItemId::kExtraTime}, .itemAmounts = {2}}},
};

// Read with at(), so a new status needs a clip here or SetupData throws.
const std::map<BoxStatus, std::string_view> kBoxClips{
    {BoxStatus::Ready, "idle_click"}, {BoxStatus::OutOfReach, "idle"}, {BoxStatus::Opened, "open"}};

}  // namespace

REGISTER_COMPONENT(LevelRewardBoxController, Component);
REGISTER_COMPONENT(LevelRewardInforPanelController, Component);
REGISTER_COMPONENT(LevelRewardProgressController, Component);

// Works on a copy, so the shared table never gains the border. For box 5, chapter 1 adds item 4
// and chapter 4 adds item 7, while chapter 5 gets the plain reward.
RewardOffer MilestoneReward(int milestone, int chapter) {
  if (!kMilestoneRewards.contains(milestone)) return {};
  RewardOffer reward = kMilestoneRewards.at(milestone);
  if (milestone == kLastMilestone && chapter <= kLastChapterWithBorder) {
    reward.itemIds.push_back(kFirstBorder + chapter - 1);
    reward.itemAmounts.push_back(1);
  }
  return reward;
}

// Relies on the milestones rising from box to box, with at least one milestone and one opened mark
// for each box.
void LevelRewardProgressController::OnEnable() {
  DataController& data = *DataController::instance;
  const std::vector<int>& milestones = data.CurrentRestaurant().levelRewardProgress;
  const auto opened = data.gameData.GetLevelRewardProgress(data.currentChapter).rewardProgress;
  const int stars = data.GetTotalStageGranted(data.currentChapter);
  const int count = std::ssize(LevelRewardBoxes);

  int startIndex = 0;
  std::optional<int> lastReady;
  for (int i = 0; i < count; ++i) {
    BoxStatus status = BoxStatus::OutOfReach;
    if (stars >= milestones.at(i)) {
      // Ends on the box after the last one reached, held to the final box. With milestones 10, 20,
      // 30, 40 and 50 and 25 stars, boxes 1 and 2 are reached and index 2, the third box, is
      // chosen.
      startIndex = std::min(i + 1, count - 1);
      status = opened.at(i) == 1 ? BoxStatus::Opened : BoxStatus::Ready;
    }
    if (status == BoxStatus::Ready) lastReady = i;
    LevelRewardBoxes[i]->SetupData(stars, milestones.at(i), status);
  }

  // With no star left to earn, a box that is still shut matters most.
  if (lastReady && stars == milestones.at(count - 1)) startIndex = *lastReady;
  simpleScrollSnap->startingPanel = startIndex;
  simpleScrollSnap->SnaptoPanel(startIndex);
  // A preview left open on the last visit would otherwise still be there.
  inforPanel->TurnPanelOff();
}

// The preview moves only up or down, level with its box. Milestones count from 1 and the list from
// 0.
void LevelRewardProgressController::ShowRewardInfo(int milestone) {
  inforPanel->SetUpPanel(milestone);
  const float boxHeight = LevelRewardBoxes.at(milestone - 1)->node.WorldPosition().y;
  inforPanel->node.SetWorldPosition({inforPanel->node.WorldPosition().x, boxHeight});
}

void LevelRewardBoxController::SetupData(int stage, int milestones, BoxStatus status) {
  boxStatus = status;
  rewardBoxSpine->Play(kBoxClips.at(status), {.track = kBoxTrack, .loop = true});
  progressTxt->SetText(fmt::format("{}/{}", stage, milestones));
  // 15 stars towards 20 fill the bar to 0.75. The lower bound of 1 keeps a milestone of zero from
  // dividing by zero.
  progressSlider->SetValue(static_cast<float>(stage) / std::max(milestones, 1));
}

void LevelRewardBoxController::OnClickRewardBox() {
  if (boxStatus == BoxStatus::Ready) {
    Open();
  } else if (boxStatus == BoxStatus::OutOfReach) {
    progressController->ShowRewardInfo(rewardMilestone);
  }
}

void LevelRewardBoxController::Open() {
  const int chapter = DataController::instance->currentChapter;
  // Set before anything else, so another tap on this box cannot offer the reward twice.
  boxStatus = BoxStatus::Opened;
  rewardBoxSpine->Play("click_open", {.track = kBoxTrack});
  FindComponent<DetailPanelController>()->OnHide();
  RewardOffer reward = MilestoneReward(rewardMilestone, chapter);
  // Marked when it pays, in the same save: a game that ends before the claim still finds the box shut.
  reward.onGranted = [chapter, milestone = rewardMilestone] {
    GameData& saved = DataController::instance->gameData;
    saved.GetLevelRewardProgress(chapter);
    saved.AddLevelRewardProgress(chapter, milestone);
  };
  RewardPanelController::instance->Init(std::move(reward));
  APIController::instance->LogEventOpenRewardMilestone(fmt::format("{}_{}", chapter, rewardMilestone));
}

void LevelRewardInforPanelController::SetUpPanel(int rewardMilestone) {
  // Cells from the previous preview would otherwise pile up beside the new ones.
  content->DestroyChildren();
  const RewardOffer reward = MilestoneReward(rewardMilestone, DataController::instance->currentChapter);
  SpawnReward(reward.rubyAmount, reward.unlimitEnergyTime, reward.itemIds, reward.itemAmounts);
  TurnPanelOn();
}

// Rubies and energy get a cell only when above zero, while each listed item always gets one.
void LevelRewardInforPanelController::SpawnReward(int rubyQuantity, int energyTime, const std::vector<int>& itemIds,
                                                  const std::vector<int>& itemQuantities) {
  if (rubyQuantity > 0) AddCell(RewardId::kRuby, rubyQuantity);
  if (energyTime > 0) AddCell(RewardId::kUnlimitedEnergy, energyTime);
  for (size_t i = 0; i < itemIds.size(); ++i) AddCell(itemIds[i], itemQuantities.at(i));
}

void LevelRewardInforPanelController::AddCell(int itemId, int quantity) {
  rewardPrefabs.Instantiate<RewardItemController>(*content)->Init(itemId, quantity);
}

void LevelRewardInforPanelController::TurnPanelOn() {
  // Update compares against this frame, so it must be set whenever the panel is switched on.
  shownInFrame = Time::Frame();
  node.SetActive(true);
}

void LevelRewardInforPanelController::Update() {
  // The touch that opened it may have come down in this very frame.
  if (Input::PointerWentDown() && Time::Frame() != shownInFrame) TurnPanelOff();
}

}  // namespace pan
