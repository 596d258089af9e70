/// What the main menu shows of the quests.
#pragma once

#include "core/widgets/double_tap.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class Animator;
class Image;
class Label;
class Slider;
struct Quest;

/// A small card on which a quest's bar grows by what the player has done since last seeing it.
class QuestFloatUpNotification final : public Component {
 public:
  void Init(const Quest& quest);
  void HideFloatNotification() { node.SetActive(false); }

 private:
  Routine ShowGain(Quest quest);
  void ShowCount(const Quest& quest, float count);

  Ref<Image> icon;
  Ref<Label> tittle;
  Ref<Label> description;
  Ref<Label> progressText;
  Ref<Slider> progressBar;
  Ref<Node> tickImage;
  Ref<Animator> animator;
  Sound completeAudio{"reward/star"};
  FIELDS(icon, tittle, description, progressText, progressBar, tickImage, animator, completeAudio)
};

/// Runs the quest button and its badges, starts the quests, and has the card report their progress.
class QuestMenuController final : public Component {
 public:
  void DisplayQuestIcon();
  /// Points the player at the button, once.
  void DisplayQuestTutorial();
  void OnClickQuestBtn();
  HANDLERS(DisplayQuestTutorial, OnClickQuestBtn)

 private:
  void Start() override;
  Routine FloatUp();

  Ref<Node> questBtn;
  Ref<Node> newQuestNoti;
  Ref<Node> questCompletedNoti;
  Ref<Node> cameraCanvas;
  Ref<QuestFloatUpNotification> floatUpNotification;
  Template questPanelPrefab;
  /// Its node "Spot" goes over the button, and holds a button "Target".
  Template questIconTutorialPrefab;
  FIELDS(questBtn, newQuestNoti, questCompletedNoti, cameraCanvas, floatUpNotification, questPanelPrefab,
         questIconTutorialPrefab)

  /// A second tap within its window opens no second panel.
  DoubleTap doubleTap;
};

}  // namespace pan
