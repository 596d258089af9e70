#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "menu/home/currency_counter.h"

namespace pan {

class Animator;
class DetailPanelController;
class InstructionCanvasController;
class Label;
class LevelSelectHelper;
class LevelSelectorController;
class RestaurantCollection;
class SandwichPanelController;
class Text;
struct LevelData;

/// The values of `MainMenuController::tabIndex`.
struct MenuTab {
  static constexpr int kMap = 0;
  static constexpr int kLevels = 1;
  static constexpr int kIngredients = 2;
  static constexpr int kStations = 3;
  static constexpr int kPopup = 5;
};

/// The hub of the scene "MainMenu": it owns the bars and the zone map, credits the level just won, and decides what
/// the player sees first. Other components reach it with `FindComponent<MainMenuController>()`.
class MainMenuController final : public Component {
 public:
  /// `DataController::countShowPopupMainHome` is below the first while the popups of the app's start may show, and is
  /// set to the second once they are over.
  static constexpr int kEntryPopupsOpen = 2;
  static constexpr int kEntryPopupsOver = 30;

  // The bars and the back key (main_menu_controller.cpp).
  static int ZoneIndex();
  void HideUI();
  void ShowUI();
  bool IsUIHidden() const { return hideUI; }
  void setIndexTab(int index) { tabIndex = index; }
  /// Closes the top panel, or else asks whether to quit.
  void OnHidePanel();
  /// Leads to whatever comes next: a full chest, the highest restaurant or the next zone.
  void OnClickPlay();
  /// Points at the level list's play button, once no reward is on show.
  void ShowHandPlayBtn();

  // Popups (main_menu_popups.cpp).
  /// Makes a popup on the camera canvas, and counts it as the menu's tab.
  Ref<Node> OpenPopup(const Template& popup);
  void ShowMessagePanel(const Text& message);
  void ShowUpgradeWithRubyPanel(int upgradeGold, std::function<void()> callback, const std::string& upgradeDes);
  void ShowRateUs();
  void SpawnPopupLuckynumber();
  void ShowProfilePanel();
  void OnClickDailyRewardBtn();
  /// Only while there is a reward to claim.
  void DislayDailyReward();
  void OpenIceCreamCarPopup();

  // The way back from a level (main_menu_return.cpp).
  void ReloadMenu();
  /// Shows the lucky number if its one introduction is due, and returns whether it was.
  bool IntroduceLuckyNumber();
  /// The tab to open after a lost level: the first kind of upgrade within the player's means, or else the levels.
  static int GetDetailPanelIndex();

  // The popup chains (popup_chains.cpp). A popup that a chain opened calls back when it closes.
  /// The chain that follows a won level.
  void DisplayMenuPanel();
  /// The chain that follows the app's start; once that is over, it only brings the bars back.
  void SetDisplayMenuSession();
  /// Goes on with the chain that was running: the one after a won level, or else the one of the app's start.
  void ResumePopupChain();
  void AddPopupSessionShowed(const std::string& namePopup);
  bool CanShowPopup(const std::string& namePopup) const;

  // Fly-ins, from a world position (main_menu_fly_ins.cpp). Start one first, then change the balance.
  void IncreaseCoin(Vec2 spawnPos, int totalGold);
  void IncreaseGem(Vec2 spawnPos, int totalGem);
  void IncreaseEv(Vec2 spawnPos, int pieces, const Template& prop, const std::string& nameTween, Ref<Node> icon);
  void IncreaseItem(Vec2 spawnPos);
  /// The only one that pays: a point of energy for each piece.
  void IncreaseEnergy(Vec2 spawnPos, int amount);
  void OnDataChange();

  // Restaurants and zones (map/main_menu_navigation.cpp).
  void OnSelectRestaurant(int chapter, bool isOpenOutside, bool isOpenKeyWithBoxOutside, bool isOpenNH);
  Routine DelayOpenResUnlockPanel(int chapter);
  void OnClickZoneBtn();
  void OnClickSwitchZone();
  void OnChooseZone(int zoneIndex);
  void OpenLastestRestaurant();
  void OnOpenMaxResInZone();
  void FindLevel();
  void UnlockResAndCollectReward();
  /// Marks the restaurant as completed and promises its reward, in one step, unless it was done already: the map's
  /// last chest does so as its lid lifts, and the landing of the certificate's cover then only shows them.
  void RecordCompletion(int chapter);
  /// Keeps `maxZone` up to date: as the menu opens, and as a chest counts its keys.
  void LoadMaxResZone();
  /// The map's scroll handler: a map pulled well past an end goes straight back to it.
  void OnScrollValueChange(Vec2 value);
  /// The end, 0 or 1, that a map pulled to that normalised place is put back at; none while it is within reach.
  static std::optional<float> OverscrollSnap(float normalizedX);

  HANDLERS(setIndexTab, ShowHandPlayBtn, OnClickPlay, OnClickZoneBtn, OnClickDailyRewardBtn, SpawnPopupLuckynumber)

  /// A `MenuTab`.
  int tabIndex = MenuTab::kMap;
  /// The restaurant last opened.
  int currentChapter = 1;
  /// The number of restaurants unlocked, as of the last `LoadMaxResZone`.
  int maxZone = 0;
  /// The level won before this menu opened; 0 without one.
  int lastedChapter = 0;
  int lastedId = 0;
  /// Whether the idle hint may show.
  bool canInstruction = false;
  /// While an event's panel pays a reward, the chains wait and no restaurant opens.
  bool isRewarding = false;
  bool isOpenEventPanel = false;
  Ref<RestaurantCollection> activeRestaurantCollection;

  /// Back to front: the map; the bars and most popups; the popups that cover those.
  Ref<Node> zoneCanvas;
  Ref<Node> cameraCanvas;
  Ref<Node> overlayCanvas;
  /// Stops all taps while a chest opens.
  Ref<Node> goBlockEvent;
  Ref<DetailPanelController> detailPanel;
  Ref<LevelSelectorController> levelSelectorController;
  Ref<LevelSelectHelper> levelSelectHelper;
  Ref<Node> levelSelectTabBtn;
  Ref<Node> LuckyNumberIcon;
  Ref<Node> IceCreamCarBtn;
  /// The column of feature buttons over the map's left side.
  Ref<Node> leftButtons;

  /// Where the pieces land.
  Ref<Node> coinIcon;
  Ref<Node> rubyIcon;
  Ref<Node> shopIcon;
  Ref<Node> evPassIcon;
  Ref<Node> christmasNightIcon;
  Ref<Node> easterDayPassIcon;
  Ref<Node> collectHeartIcon;
  Ref<Node> superChefIcon;
  Template evPassProp;
  Template christmasNightProp;
  Template easterDayPassProp;
  Template collectHeartProp;
  Template superChefProp;

  Template dailyReward;
  Template preOderPanelPrefabs;
  Template unlockZonePanelPrefab;
  Template nextZonePanelPrefab;
  Template restaurantUnlockPrefab;
  Template restaurantCommingSoonPrefab;
  Template unlockRestaurantPrefab;

 private:
  struct FlyIn;

  void Awake() override;
  void Start() override;
  void Update() override;

  void AnswerSharedPanels();
  /// Lets the map's start be scrolled out from under the column of buttons on the left, however many it holds.
  void KeepMapClearOfButtons();
  void OnTouch();
  void ShowIdleHint();
  Routine DelayShowHandPlayBtn();

  Routine OpenMenu();
  void ShowFeatureButtons();
  void OfferUpdate();
  void BuildMap();
  void RefreshKeyBanner();
  void DemandConnection();

  Routine CollectLevelRewards();
  Routine ReturnFromWin();
  Routine ReturnWithoutWin();
  void ReopenRestaurant();
  void ShowFirstAfterWin();
  /// Credits what the last won level earned, with its fly-ins when that restaurant is on the map.
  void CollectReward(int chapter);
  void DisPlayMenuSessionSecond();

  Routine Fly(FlyIn flyIn, Vec2 spawnPos);
  Routine FlyPiece(FlyIn flyIn, Vec2 spawnPos);

  Routine CompleteRestaurant(int chapter);
  /// The restaurant whose completion `RecordCompletion` has marked and promised, until `CompleteRestaurant` shows it.
  int recordedCompletion = 0;

  std::vector<Template> restaurantCollections;
  std::vector<Ref<Animator>> barAnimator;
  /// Stops all taps during the way back from a level.
  Ref<Node> bgLocked;
  Ref<Label> goldText;
  Ref<Label> rubyText;
  Ref<SandwichPanelController> sandwichPanel;
  Ref<InstructionCanvasController> instructionController;
  Template coinProp;
  Template gemProp;
  Template itemProp;
  Template internetNoti;
  Template updateVersionPrefab;
  Template UIRateUsController;
  Template UILuckyNumberController;
  Template uiQuitPanel;
  Template uiMessagePanel;
  Template uiUpgradeWithRubyPanel;
  Sound coinIncreaseAudio{"reward/coin"};
  Sound rewardAudio{"reward/coins"};
  Sound backgroundAudio{"music/menu"};
  FIELDS(detailPanel, levelSelectorController, levelSelectHelper, sandwichPanel, instructionController, zoneCanvas,
         cameraCanvas, overlayCanvas, goBlockEvent, bgLocked, barAnimator, goldText, rubyText, restaurantCollections,
         levelSelectTabBtn, LuckyNumberIcon, IceCreamCarBtn, leftButtons, coinIcon, rubyIcon, shopIcon, evPassIcon,
         christmasNightIcon, easterDayPassIcon, collectHeartIcon, superChefIcon, coinProp, gemProp, itemProp,
         evPassProp, christmasNightProp, easterDayPassProp, collectHeartProp, superChefProp, dailyReward,
         preOderPanelPrefabs, unlockZonePanelPrefab, nextZonePanelPrefab, restaurantUnlockPrefab,
         restaurantCommingSoonPrefab, unlockRestaurantPrefab, internetNoti, updateVersionPrefab, UIRateUsController,
         UILuckyNumberController, uiQuitPanel, uiMessagePanel, uiUpgradeWithRubyPanel, coinIncreaseAudio, rewardAudio,
         backgroundAudio)

  Task returnFlow;
  CurrencyCounter goldCounter;
  CurrencyCounter rubyCounter;
  bool hideUI = false;
  bool isShowLucky = false;
  bool isShowingHandPlay = false;
  bool touchFoldsSideMenu = false;
  /// When the screen was last touched.
  double instructionTime = 0;
  std::string ABtesting;
  /// The popups that the entry chain has shown since this menu opened.
  std::vector<std::string> listShowPopups;
};

}  // namespace pan
