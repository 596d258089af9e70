/*
 * Builds a new player's record and answers questions about it, working directly on its public
 * fields and lists. Entries are found by a linear search on their ids, and the methods differ in
 * what they do when there is none: some add an entry, so that even a getter may grow its list,
 * while others return null or a neutral value. Figures that may be out of range are clamped, some
 * when they are stored and some when they are read. The level is not stored at all but worked out
 * from the experience each time.
 */
#include "core/save/game_data.h"

#include "core/content/item_data.h"
#include "core/content/restaurant_data.h"
#include "core/find_in.h"
#include "core/prefs.h"
#include "core/saturating.h"
#include "core/time/time_stamp.h"
#include "engine/base/log.h"

namespace pan {
namespace {

// The experience curve: the first levels are cheap, and from the tenth on each costs much more.
constexpr int BASE_LEVEL_TIER1 = 350;
constexpr int BASE_LEVEL_INCREASE_TIER1 = 10;
constexpr int BASE_LEVEL_TIER2 = 2051;
constexpr int BASE_LEVEL_INCREASE_TIER2 = 115;
constexpr int kFirstStepOfTier2 = 9;

// The experience needed to get from level step + 1 to the next. Steps 0 to 8 cost 350, 360 and so
// on up to 430; step 9 jumps to 2051, step 10 costs 2166.
int ExperienceOfStep(int step) {
  if (step < kFirstStepOfTier2) return BASE_LEVEL_TIER1 + BASE_LEVEL_INCREASE_TIER1 * step;
  return BASE_LEVEL_TIER2 + BASE_LEVEL_INCREASE_TIER2 * (step - kFirstStepOfTier2);
}

int AsUpgradeLevel(int level) { return std::clamp(level, 1, kMaxUpgradeLevel); }

// A new entry has its type's defaults in everything but the id.
template <class Entry>
Entry& FindOrAdd(std::vector<Entry>& entries, int id) {
  if (Entry* entry = FindIn(entries, &Entry::id, id)) return *entry;
  entries.emplace_back().id = id;
  return entries.back();
}

// Reading also repairs: the clamped level is written back, so a stored 0 becomes 1 for later
// readers of the entry too.
template <class State>
int UpgradeLevelIn(std::vector<State>& states, int id) {
  State& state = FindOrAdd(states, id);
  state.level = AsUpgradeLevel(state.level);
  return state.level;
}

template <class Process>
void StartProcess(std::vector<Process>& processes, int id) {
  Process& process = FindOrAdd(processes, id);
  process.Refresh();
  // Set after Refresh, so that the upgrade counts from now whatever Refresh does to the entry.
  process.timeStamp = TimeStamp::UtcNow();
}

template <class Process>
void RemoveProcess(std::vector<Process>& processes, int id) {
  std::erase_if(processes, [id](const Process& process) { return process.id == id; });
}

// A level is known by its chapter and its id together, so a search on one field will not do.
// States may be const, in which case the pointer returned is to const as well.
template <class States>
auto* FindLevel(States& states, int chapter, int levelId) {
  const auto found = std::ranges::find_if(
      states, [=](const LevelState& state) { return state.id == levelId && state.chapterId == chapter; });
  return found == states.end() ? nullptr : &*found;
}

}  // namespace

// False for an upgrade already completed in the menu or without a start time. One marked as
// completed in the game counts at once; otherwise the duration must have passed, so a start at
// 1000 with a duration of 60 counts from 1060 on.
bool UpgradeProcess::HasJustCompleted(int duration) const {
  if (hasCompleteUpgradeInMenu || timeStamp == 0) return false;
  return hasCompleteUpgradeInGame || timeStamp + duration <= TimeStamp::UtcNow();
}

GameData::GameData(const ItemsData& itemsData) {
  const double now = TimeStamp::UtcNow();
  energy = kStartingMaxEnergy;
  pbLevel = 1;
  energyTimeStamp = now;
  IceCreamTimeStamp = now;
  videoRewardTimeStamp = now;
  specialWeekendTimeStamp = now;
  bonusSundayTimeStamp = now;
  ClearResults();
  // Each known item gets a state even with none in stock, because HasClaimFree takes an item
  // without one as already claimed.
  for (const ItemData& item : itemsData.items) itemStates.push_back({.id = item.id});
  profileDatas = {.avatarID = 1,
                  .keyGranted = 1,
                  .lastActiveTime = static_cast<float>(now),
                  .fullName = "136886",
                  .certiColor = "00bb30"};
}

// Pays for one step after another until the experience runs out. With 349 the first step already
// overdraws, which gives level 1; with 350 exactly 0 is left, the loop goes round once more and
// the level is 2. Level 3 starts at 710. Negative experience counts as 0, so the result is at
// least 1.
int GameData::Level() const {
  int level = 0;
  int remaining = std::max(xp, 0);
  while (remaining >= 0) remaining -= ExperienceOfStep(level++);
  return level;
}

// The clamp applies to the answer only; the stored figure stays as it is.
int GameData::GetLevelState(int chapter, int levelId) {
  if (const LevelState* state = FindLevelState(chapter, levelId)) return std::clamp(state->level, 0, kStagesPerLevel);
  levelStates.push_back({.chapterId = chapter, .id = levelId});
  return 0;
}

const LevelState* GameData::FindLevelState(int chapter, int levelId) const {
  return FindLevel(levelStates, chapter, levelId);
}

// Replaces the whole entry, so passing false for hasGranted clears a key mark set earlier. The
// value is capped from above only; GetLevelState reads a negative one as 0.
void GameData::SetLevelState(int chapter, int levelId, int value, bool hasGranted) {
  LevelState* state = FindLevel(levelStates, chapter, levelId);
  if (!state) {
    Log::Info("Cant find this level state. Init a new one");
    state = &levelStates.emplace_back();
  }
  *state = {
      .chapterId = chapter, .id = levelId, .level = std::min(value, kStagesPerLevel), .hasKeyGranted = hasGranted};
}

bool GameData::HasRestaurantRewarded(int chapterId) const {
  return chapterId >= 1 && chapterId <= std::ssize(restaurantRewardRecords) &&
         restaurantRewardRecords[chapterId - 1] == 1;
}

// Restaurants count from 1. Marking restaurant 4 in a list of two grows it to four entries, with 0
// for restaurant 3, and sets the last. An id below 1 makes at() throw.
void GameData::SetRestaurantRewarded(int chapterId) {
  if (std::ssize(restaurantRewardRecords) < chapterId) restaurantRewardRecords.resize(chapterId);
  restaurantRewardRecords.at(chapterId - 1) = 1;
}

LevelRewardProgressData& GameData::GetLevelRewardProgress(int chapter) {
  if (auto* entry = FindIn(levelRewardProgress, &LevelRewardProgressData::chapterId, chapter)) return *entry;
  return levelRewardProgress.emplace_back(LevelRewardProgressData{.chapterId = chapter});
}

void GameData::AddLevelRewardProgress(int chapter, int milestone) {
  if (auto* entry = FindIn(levelRewardProgress, &LevelRewardProgressData::chapterId, chapter)) {
    // Milestones count from 1 as well: milestone 3 sets entry 2.
    entry->rewardProgress.at(milestone - 1) = 1;
  }
}

// Whether the restaurant was left behind is judged only when its entry is made. With
// highestRestaurant at 4, a first request for 2 gives a completed certificate, while one for 4
// gives an open one that stays open when the player moves on.
CertificateData& GameData::GetCertificateDataAtRes(int chapter) {
  if (CertificateData* certificate = FindIn(certificateDatas, &CertificateData::resId, chapter)) return *certificate;
  CertificateData& certificate = certificateDatas.emplace_back(CertificateData{.resId = chapter});
  // A restaurant that the player left behind without a certificate counts as mastered.
  if (chapter < highestRestaurant) {
    certificate.rewardRecord.fill(1);
    certificate.isCompletedCertificate = true;
  }
  return certificate;
}

int GameData::GetMachineState(int machineId) { return UpgradeLevelIn(machineStates, machineId); }

int GameData::GetIngredientState(int ingredientId) { return UpgradeLevelIn(ingredientStates, ingredientId); }

void GameData::SetMachineState(int machineId, int level) {
  // The lookup serves the log line alone; FindOrAdd below makes the entry.
  if (!GetMachineStateData(machineId)) Log::Info("Cant find this machine, init a new one");
  FindOrAdd(machineStates, machineId).level = AsUpgradeLevel(level);
}

void GameData::SetIngredientState(int ingredientId, int level) {
  FindOrAdd(ingredientStates, ingredientId).level = AsUpgradeLevel(level);
}

// Null for a machine without an entry. Unlike GetMachineState, this adds none and leaves the level
// unclamped.
MachineState* GameData::GetMachineStateData(int machineId) {
  return FindIn(machineStates, &MachineState::id, machineId);
}

IngredientState* GameData::GetIngredientStateData(int ingredientId) {
  return FindIn(ingredientStates, &IngredientState::id, ingredientId);
}

double GameData::GetIngredientTimestamp(int ingredientId) {
  const IngredientState* state = GetIngredientStateData(ingredientId);
  return state ? state->timeStamp : 0;
}

void GameData::AddMachineUpgradeProcess(int machineId) { StartProcess(upgradeMachineProcesses, machineId); }

void GameData::AddIngredientUpgradeProcess(int ingredientId) { StartProcess(upgradeIngredientProcesses, ingredientId); }

void GameData::RemoveMachineUpgradeProcess(int machineId) { RemoveProcess(upgradeMachineProcesses, machineId); }

void GameData::RemoveIngredientUpgradeProcess(int ingredientId) {
  RemoveProcess(upgradeIngredientProcesses, ingredientId);
}

// Null means that the machine has no upgrade entry.
UpgradeMachineProcess* GameData::GetUpgradeMachineProcessing(int machineId) {
  return FindIn(upgradeMachineProcesses, &UpgradeProcess::id, machineId);
}

UpgradeIngredientProcess* GameData::GetUpgradeIngredientProcessing(int ingredientId) {
  return FindIn(upgradeIngredientProcesses, &UpgradeProcess::id, ingredientId);
}

void GameData::AddItem(int itemId, int amount) {
  ItemState& state = FindOrAdd(itemStates, itemId);
  // The sum is made in double and then clamped, so a stock at the largest int stays there instead
  // of overflowing.
  state.quantity = SaturatingAdd(state.quantity, amount);
}

// Using more than there is leaves 0: 3 in stock less 5 gives 0, not -2. An item without a state is
// left without one.
void GameData::UseItem(int itemId, int amount) {
  for (ItemState& state : itemStates) {
    if (state.id == itemId) state.quantity = std::max(SaturatingAdd(state.quantity, -amount), 0);
  }
}

int GameData::GetItemQuantity(int itemId) const {
  const ItemState* state = FindIn(itemStates, &ItemState::id, itemId);
  return state ? state->quantity : 0;
}

bool GameData::HasClaimFree(int itemId) const {
  const ItemState* state = FindIn(itemStates, &ItemState::id, itemId);
  return !state || state->hasClaimFree;
}

// Adds no state for an unknown item, which HasClaimFree reports as claimed anyway.
void GameData::ClaimFree(int itemId) {
  if (ItemState* state = FindIn(itemStates, &ItemState::id, itemId)) state->hasClaimFree = true;
}

void GameData::AddBorderId(int borderId) { AddOnce(borderCollection, borderId); }

}  // namespace pan
