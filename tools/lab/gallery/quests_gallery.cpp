/*
 * Arranges the quest panel, card and tutorial as gallery pictures. Each entry enters the menu as a
 * player at level 2-4, then sets quest progress straight on the shared controller's active quests,
 * and opens the view last so that it shows the new counts.
 */
#include "engine/scene/scenes.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "progression/quests/quest_controller.h"
#include "progression/quests/quest_menu_controller.h"

namespace pan::lab {
namespace {

QuestController& StartQuests(Driver& driver) {
  PassLevelsUpTo({2, 4});
  EnterQuietMenu(driver);
  return *QuestController::instance;
}

// The cast drops the fraction: a threshold of 5 at a share of 0.5 gives 2, while a share of 1
// gives the full 5.
void Advance(Quest& quest, float share) { quest.count = static_cast<int>(quest.rewardThreshold * share); }

void OpenPanel(Driver& driver) {
  driver.Tap("QuestButton");
  driver.Wait(1);
}

}  // namespace

GALLERY("quests/panel") {
  QuestController& quests = StartQuests(driver);
  Advance(quests.ActiveQuest(0), 1);
  // Claimed only after its count has reached the threshold. The panel then shows three cases at
  // once: one quest claimed, one full but unclaimed, and one halfway.
  quests.ClaimQuest(0);
  Advance(quests.ActiveQuest(1), 1);
  Advance(quests.ActiveQuest(2), 0.5);
  OpenPanel(driver);
}

GALLERY("quests/all-done") {
  QuestController& quests = StartQuests(driver);
  for (int row = 0; row < QuestController::kTiers; ++row) {
    Advance(quests.ActiveQuest(row), 1);
    quests.ClaimQuest(row);
  }
  QuestController::SetClaimState(true);
  OpenPanel(driver);
}

GALLERY("quests/card") {
  Quest& quest = StartQuests(driver).ActiveQuest(0);
  Advance(quest, 1);
  FindComponent<QuestMenuController>()->DisplayQuestIcon();
  FindComponent<QuestFloatUpNotification>(Search::All)->Init(quest);
  driver.Wait(1.5);
}

GALLERY("quests/tutorial") {
  StartQuests(driver);
  FindComponent<QuestMenuController>()->DisplayQuestTutorial();
  driver.Wait(2);
}

}  // namespace pan::lab
