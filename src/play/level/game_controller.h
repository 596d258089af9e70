#pragma once

#include <vector>

#include "core/content/level_data.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "play/level/stage.h"

namespace pan {

class ComboBarController;
class EndGameItemPanel;
class LosePanelController;
class PausePanelController;
class TopBoard;
class WinPanelController;

/// Runs one level from the opening of its scene to its win or lose panel. It keeps the level's counters, to which
/// customers, stations and items report, and checks the stage's limit and rule each frame.
class GameController final : public Component, public SingleInstance<GameController> {
 public:
  static constexpr int kMaxContinueItems = 3;

  // Reports

  void IncreaseGold(int value, bool isCombo);
  void OnDoCombo5() { ++totalCombo5; }
  void OnFoodServed(int foodId);
  void OnFoodBurned(int foodId) { burnedFoods.push_back(foodId); }
  void OnPlayerThrowFood(int id) { throwFoods.push_back(id); }
  /// Tells the tips of the first dish burned on a stage that forbids it.
  void SendMessageBurnedViolate(Vec2 machinePosition);
  /// A customer has left a seat, satisfied or not.
  void OnCustomerServed() { ++totalServerCustomer; }
  void OnCustomerUnserved() { ++totalUnservedCustomer; }
  void OnCustomerLeave() { ++totalCustomerVisited; }
  void OnCustomerGiveHeart();

  // The state of play

  /// Whether there is time, or are customers, left.
  bool CheckGameLimit() const;
  /// Whether the rule has been kept. Notes the item that helps with it in `loseType`.
  bool CheckGameCondition();
  bool CheckObjective() const { return Gain() >= stage.objective; }
  /// What has been collected of the kind that the goal asks for.
  int Gain() const;
  /// A tutorial has yet to hand over, and keeps the back key locked.
  bool IsHeldByTutorial() const { return isTut && !hasLoopStarted; }
  int ServedCount() const { return static_cast<int>(servedFoods.size()); }
  /// Whether served dishes also count as points of the super-chef event.
  static bool IsSuperChefOn();
  int GetGoldsReward() const;
  int GetGemReward() const { return levelData.GetRewardGem(); }

  // The top board

  /// A flying reward has reached the goal's icon.
  void ScaleObjecttiveIcon();
  /// Shows the boosters in use, and counts each the first time it is seen.
  void DisplayActiveIcon();

  // The answers to a continue offer

  void OnClickAddSeconds(int seconds);
  void OnClickAddCustomer(int customers);
  void OnClickAdd1Customer(int customers);
  void OnClickSecondChance();
  void OnPlayerCancelItemPanel() { waiting = false; }

  /// The last step of a tutorial.
  void ManualStartGameLoop();
  void OnClickPause();
  void ShowInterstialAds();
  /// The back key.
  void OnHidePanel();
  /// The testers' button: wins at once.
  void OnClickCompleteLevel();
  /// Reports how many attempts the stage took, when the player leaves the win panel.
  void LogFirstWinQBX();

  Sound backgroundMusic;
  Sound winAudio;
  Sound loseAudio;
  Ref<TopBoard> board;
  Ref<ComboBarController> comboBar;
  Ref<Node> btnCheat;
  Ref<PausePanelController> pausePanel;
  Ref<EndGameItemPanel> itemPanel;
  Ref<WinPanelController> winPanel;
  Ref<LosePanelController> losePanel;
  /// The loop waits for `ManualStartGameLoop`.
  bool isTut = false;
  bool isEvent = false;
  FIELDS(backgroundMusic, winAudio, loseAudio, board, comboBar, btnCheat, pausePanel, itemPanel, winPanel, losePanel,
         isTut, isEvent)
  HANDLERS(OnClickPause, OnClickCompleteLevel)

  /// Both are set when the scene wakes.
  LevelData levelData;
  Stage stage;

  std::vector<int> servedFoods;
  std::vector<int> throwFoods;
  std::vector<int> burnedFoods;
  int totalServerCustomer = 0;
  int totalUnservedCustomer = 0;
  int totalCustomerVisited = 0;
  int totalGold = 0;
  /// The part of `totalGold` that came from combos.
  int comboGold = 0;
  int totalCombo5 = 0;
  int totalHeart = 0;
  /// The seconds that count against a time limit.
  double playTime = 0;
  /// Whole seconds of game time since the scene opened.
  int counterTimePlay = 0;

  /// The continue items used, and at the end the boosters too.
  std::vector<int> activeItems;
  int itemUsed = 0;
  /// The item that would have helped; on a stage without a rule, 3 for a time limit and 4 for a customer limit.
  int loseType = 0;

  bool isPlaying = false;
  /// A continue offer is open.
  bool waiting = false;
  bool isEndGame = false;
  bool isGameWin = false;
  bool isCheat = false;
  bool isPuddingActive = false;
  /// An advertisement or an overlay is up, so leaving the application does not open the pause panel.
  bool isShowAds = false;

 private:
  void Awake() override;
  void Start() override;
  int StartOrder() const override { return -100; }
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void CountStart();

  Routine Countdown();
  Routine GameLoop();
  Routine GameStart();
  Routine GamePlay();
  Routine OfferToContinue();
  int ContinueItem();
  bool IsWon();
  bool CanSpawnNewWave() const;
  void DisplayGameLimit();
  void AddCustomers(int customers, int waveSize);
  void AcceptOffer();

  Routine GameEnd();
  void Win();
  void Lose(int gain, bool isConditionViolate);

  /// Resuming would set the game going under an offer, or open a way out of a level that has been decided.
  bool CanPause() const { return !isOffering && !isEndGame; }
  void OpenPausePanel();
  void OpenOffer(int itemId);
  void OpenWinPanel(int gold, int rubies);
  void OpenLosePanel(const Text& progress, bool isConditionViolate);

  std::vector<int> countedBoosters;
  int bonusTime = 0;
  int bonusCustomer = 0;
  bool hasLoopStarted = false;
  /// Outlasts `waiting` until the loop has noticed the answer.
  bool isOffering = false;
  bool isSentMessage = false;
};

}  // namespace pan
