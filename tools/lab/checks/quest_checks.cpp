/*
 * Checks the registered quests one at a time for ids, files, rewards, icons and texts, then each
 * tier as a whole. The player's progress is set before anything else, because the tiers are judged
 * by the quests that are unlocked at that point.
 */
#include <set>

#include "engine/render/picture.h"
#include "lab/content.h"
#include "lab/menu_visit.h"
#include "progression/quests/quest_controller.h"

namespace pan::lab {
namespace {

/// One to draw, and one to swap it for.
constexpr int kFewestInTier = 2;

// Ties four kinds of quest to the messages they may hear; a quest of any other kind passes with
// whatever message it has.
bool CanReadItsMessages(const Quest& quest) {
  using enum CookingMessageType;
  switch (quest.kind) {
    case QuestKind::CoinQuest: return quest.messageType == OnCoinChange;
    case QuestKind::ItemQuest: return quest.messageType == OnUseItem;
    case QuestKind::LevelQuest: return quest.messageType == OnWinGame;
    case QuestKind::UpgradeQuest:
      return quest.messageType == OnUpgradeMachine || quest.messageType == OnUpgradeIngredient;
    default: return true;
  }
}

}  // namespace

CONTENT_CHECK("quests") {
  PassLevelsUpTo({2, 1});
  const std::vector<Quest>& quests = QuestController::instance->registerQuests;
  std::set<int> ids;
  std::set<std::string> files;
  for (const Quest& quest : quests) {
    const auto need = [&](bool holds, std::string_view fault) {
      if (!holds) problems.Add("the quest \"{}\" {}", quest.name, fault);
    };
    // Both inserts fail on a value that is already there. After a repeated id the file name is not
    // recorded.
    need(ids.insert(quest.id).second && files.insert(quest.FileName()).second, "shares its id or its file");
    need(quest.tier >= 1 && quest.tier <= QuestController::kTiers, "is in no tier");
    need(quest.rewardThreshold > 0 && quest.coinReward > 0, "lacks a target or a reward");
    need(CanReadItsMessages(quest), "hears messages of another kind");
    need(Picture::Exists(quest.icon), "has no icon");
    // A name that comes out the same as its key has no text behind it.
    need(quest.Name().Plain() != quest.nameKey, "has no name");
    // The target must appear as plain digits: 1000 is not found in a text that says "1,000".
    need(quest.Description().Plain().find(std::to_string(quest.rewardThreshold)) != std::string::npos,
         "does not state its target");
  }
  for (int tier = 1; tier <= QuestController::kTiers; ++tier) {
    const auto fits = [&](const Quest& quest) { return quest.tier == tier && quest.MeetUnlockRequirement(); };
    if (std::ranges::count_if(quests, fits) < kFewestInTier) problems.Add("tier {} has too few quests at first", tier);
  }
}

}  // namespace pan::lab
