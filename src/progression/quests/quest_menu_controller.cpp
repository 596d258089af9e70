/*
 * Starts the quests when the main menu appears, sets the button's badges and plays a card for each
 * quest that has gained since it was last shown. FloatUp takes the rows in turn and hands each to
 * the card, whose Init starts an animation from `tmpCount` to `count`. Only after a card has had
 * its full time does `tmpCount` catch up, which is what lets an interrupted card play again. A tap
 * on the button clears the badges and opens the quest panel.
 */
#include "progression/quests/quest_menu_controller.h"

#include "core/audio/audio_controller.h"
#include "core/find_in.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/saturating.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "progression/quests/quest_controller.h"
#include "tutorial/menus/menu_tutorial.h"

namespace pan {
namespace {

constexpr double kCardEntrySeconds = 0.5;
constexpr float kBarSeconds = 0.75;
constexpr double kCardRestSeconds = 0.25;
/// From one card to the next.
constexpr double kCardSeconds = 2.25;
// This number is stored in the player's tutorial data, so changing it would show the tutorial
// again to those who have seen it.
constexpr int kQuestTutorial = 7;
constexpr double kTutorialDelay = 1;

QuestController& Quests() { return *QuestController::instance; }

}  // namespace

REGISTER_COMPONENT(QuestFloatUpNotification, Component);
REGISTER_COMPONENT(QuestMenuController, Component);

void QuestFloatUpNotification::Init(const Quest& quest) {
  node.SetActive(true);
  icon->picture = Picture(quest.icon);
  tittle->SetText(quest.Name());
  description->SetText(quest.Description());
  tickImage->SetActive(false);
  ShowCount(quest, quest.tmpCount);
  // A card that was cut short may still have its ShowGain under way, and two of them would write
  // to the same bar and text.
  StopAllRoutines();
  StartRoutine(ShowGain(quest));
}

// The quest is taken by value, so the routine keeps its own start and end counts while it is
// suspended, even if the quest changes meanwhile.
Routine QuestFloatUpNotification::ShowGain(Quest quest) {
  animator->Play("Appear");
  co_await Wait(kCardEntrySeconds);
  const auto show = [this, quest](float count) { ShowCount(quest, count); };
  const Tween growth = Tween::Value(*this, quest.tmpCount, quest.count, kBarSeconds, show).Eased(Ease::OutQuint);
  co_await growth;
  progressText->SetText(quest.OutOfTarget(quest.count));
  tickImage->SetActive(quest.IsCompleted());
  if (quest.IsCompleted()) AudioController::instance->PlaySfx(completeAudio);
  co_await Wait(kCardRestSeconds);
  animator->Play("Disappear");
}

// The bar takes the fractional count and the text a whole number: at 4.2 of 10 the bar stands at
// 0.42.
void QuestFloatUpNotification::ShowCount(const Quest& quest, float count) {
  progressBar->SetValue(quest.FractionAt(count));
  progressText->SetText(quest.OutOfTarget(SaturatingInt(count)));
}

void QuestMenuController::Start() {
  // This has to come first: the save, the badges and the IsReady test below all work on the set
  // that it draws.
  Quests().InitiateQuest();
  // What the last level added is safe from here on, however the run ends.
  Quests().SaveToJson();
  DisplayQuestIcon();
  if (Quests().IsReady()) StartRoutine(FloatUp());
}

void QuestMenuController::DisplayQuestIcon() {
  questBtn->SetActive(QuestController::IsQuestUnlocked() && Quests().IsReady());
  newQuestNoti->SetActive(Quests().newQuestActived);
  questCompletedNoti->SetActive(Quests().HasClaimableQuest());
}

// The card lies over the top of the screen, where a panel has its title: it waits until no panel is open, and makes
// way for one that opens, to show that gain again afterwards.
Routine QuestMenuController::FloatUp() {
  co_await NextFrame();
  const auto isScreenFree = [] { return UIController::instance->StackLenght() == 0; };
  for (int row = 0; row < QuestController::kTiers; ++row) {
    Quest& quest = Quests().ActiveQuest(row);
    // Claimed quests and those with nothing new are skipped, so a row without a gain costs no
    // time.
    if (quest.isClaimed || quest.count == quest.tmpCount) continue;
    double shown = 0;
    // Appearing, growing and resting take 0.5 + 0.75 + 0.25 = 1.5 seconds, which leaves 0.75 of
    // the 2.25 for the card to disappear. If a panel opens after 1 second, the inner loop ends
    // with `shown` below 2.25, the card is hidden, and the outer loop waits and plays it from the
    // start.
    while (shown < kCardSeconds) {
      co_await WaitUntil(isScreenFree);
      floatUpNotification->Init(quest);
      for (shown = 0; shown < kCardSeconds && isScreenFree(); shown += Time::Delta()) co_await NextFrame();
      if (shown < kCardSeconds) floatUpNotification->HideFloatNotification();
    }
    quest.tmpCount = quest.count;
  }
  floatUpNotification->HideFloatNotification();
}

void QuestMenuController::OnClickQuestBtn() {
  if (!Quests().IsReady()) return;
  // This flag lives in the quest controller, so the badge stays off when the menu is built again.
  // The completed badge is only hidden here, and DisplayQuestIcon brings it back while a reward is
  // still claimable.
  Quests().newQuestActived = false;
  newQuestNoti->SetActive(false);
  questCompletedNoti->SetActive(false);
  // Counted from the tap that last opened the panel, so taps turned away do not hold the window open.
  if (doubleTap.IsSecond()) return;
  doubleTap.Register();
  questPanelPrefab.Instantiate(*cameraCanvas);
}

void QuestMenuController::DisplayQuestTutorial() {
  if (!QuestController::IsQuestUnlocked() || Holds(DataController::instance->GetTutorialData(), kQuestTutorial)) return;
  MenuTutorial::Open(*cameraCanvas,
                     {{.overlay = questIconTutorialPrefab,
                       .target = [button = questBtn] { return button; },
                       .action = [this] { OnClickQuestBtn(); }}},
                     {.delay = kTutorialDelay, .record = [] {
                        AddOnce(DataController::instance->GetTutorialData(), kQuestTutorial);
                        DataController::instance->SaveData(true);
                      }});
}

}  // namespace pan
