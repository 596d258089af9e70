/// The piggy bank in the main menu: its button, the panel that sells it, the popup that says it is full, and the
/// three panels that introduce it.
#pragma once

#include <functional>

#include "core/panels/ui_view.h"
#include "engine/scene/template.h"

namespace pan {

class Animator;
class Label;
class MainMenuController;
class PurchaseButton;
class Slider;

/// The buy panel; one template for each piggy level, each with the product of its level.
class PiggyBankPanelController final : public UIView {
 public:
  PiggyBankPanelController() : UIView({.closeDelay = 0.3}) {}

  /// Follows the store's completion of this panel's own product, and nothing else.
  void OnClickBuy();
  void OnClickInforBtn();
  void OnHideInforLayer();
  HANDLERS(OnClickBuy, OnClickInforBtn, OnHideInforLayer)

  bool ForceOpen = false;

 private:
  void OnStart() override;
  void OnClose() override;
  Routine CountdownPbTime();
  /// Plays the break of a bank that has been paid out, and closes.
  void ClaimReward();
  Routine DelayClaimReward();
  void ShowTime(bool on);
  void HandBack();

  Ref<Label> rubyStorageText, rubyFullStorageText;
  Ref<Label> timeLeftText, timeleftFullText;
  Ref<Label> minRuby, maxRuby;
  Ref<Node> storageProgress;
  Ref<Animator> pigAnimator;
  Ref<PurchaseButton> buyBtn;
  Ref<Node> backGround, fullPiggyPanel, rewardLayer, inforLayer;
  Sound break_piggybank;
  FIELDS(rubyStorageText, rubyFullStorageText, timeLeftText, timeleftFullText, minRuby, maxRuby, storageProgress,
         pigAnimator, buyBtn, backGround, fullPiggyPanel, rewardLayer, inforLayer, break_piggybank)

  /// The rubies that the completed order paid; -1 before it.
  int paidRubies = -1;
  /// What the last order placed pays.
  int orderedRubies = 0;
};

/// The popup that announces a full bank, then flies the pig to its button.
class FullPiggyBankPanelController final : public UIView {
 public:
  FullPiggyBankPanelController() : UIView({.stacks = false, .closeDelay = 0.1}) {}

  void Init(Vec2 piggyIcon, std::function<void()> callback);

 private:
  Routine PlayAnim();

  Ref<Animator> pigAnim;
  Ref<Node> pig;
  Ref<Node> progressImg;
  Ref<Node> ConfettiBlast;
  Sound IncreaseGoldAudio;
  FIELDS(pigAnim, pig, progressImg, ConfettiBlast, IncreaseGoldAudio)

  Vec2 PiggyIcon;
  std::function<void()> Callback;
};

/// On an always-active node of the menu, apart from the button that it shows and hides.
class PiggyBankBtnController final : public Component {
 public:
  /// Brings the cycle up to date and shows the button as it stands.
  void SetupData();
  void SetActiveIcon(bool status);

  void ShowIntroTutorial();
  void OnClickIntrotutorial();
  void OnClickIntroTut2();
  void OnClickTurnOffTutorials();
  bool CanShowTutorial();

  /// True once a cycle, for a full bank while the menu is not crediting rewards; it then marks the cycle.
  bool CanShowFullPiggyPanel();
  void ShowFullPiggyPanel();

  void OnClickPiggybankBtn();
  void OnForceClickPiggyBankBtn();
  bool IsIntroducing() const { return isIntroducing; }
  HANDLERS(OnClickPiggybankBtn, OnForceClickPiggyBankBtn, OnClickIntrotutorial, OnClickIntroTut2,
           OnClickTurnOffTutorials)

 private:
  void Start() override;
  void Update() override;
  /// The button as the bank stands, without touching its cycle.
  void ShowState();
  void OpenPanel(bool forceOpen);
  /// Copies an introduction panel and freezes game time; its button still works.
  void ShowTutorial(int index);
  /// False when no page is open, or the open one is already on its way out.
  bool CloseTutorial();
  void EndIntroduction();

  Ref<Node> piggyBankBtn;
  Ref<Node> notify;
  Ref<Node> timeText;
  Ref<Label> timeLabel;
  Ref<Slider> progressImg;
  std::vector<Template> piggyBankPanelArray;
  std::vector<Template> tutorialPanels;
  Template fullPiggyPanel;
  FIELDS(piggyBankBtn, notify, timeText, timeLabel, progressImg, piggyBankPanelArray, tutorialPanels, fullPiggyPanel)

  bool isPassLevel16 = false;
  Ref<Node> tutorialGo;
  /// From the first page of the introduction to its end: the bank that it opens hands back to nothing meanwhile.
  bool isIntroducing = false;
  bool canBackBefore = true;
  Ref<MainMenuController> mainmenu;
  double nextTick = 0;
};

}  // namespace pan
