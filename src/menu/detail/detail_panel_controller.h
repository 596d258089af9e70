#pragma once

#include "core/panels/ui_view.h"
#include "engine/scene/template.h"

namespace pan {

class IngredientUpgradeController;
class Label;
class LevelSelectorController;
class MachineUpgradeController;
class MainMenuController;

/// The popup of the current restaurant, with tabs for its levels, its ingredients and its stations. The main menu holds
/// the one copy.
class DetailPanelController final : public UIView {
 public:
  DetailPanelController()
      : UIView(
            {.opensItself = false, .closeDelay = kCloseDelay, .clock = Clock::Game, .afterClose = AfterClose::Hide}) {}

  /// `panelIndex` is a `MenuTab`. The flags go to `LevelSelectorController::Init`.
  void OpenDetailPanel(int panelIndex);
  void OpenDetailPanel(int panelIndex, bool isOpenOutside, bool isOpenKeyWithBoxOutside);
  void OnShow() override;
  /// Harmless while it is closed.
  void OnHide() override;

  void OnClickLevelSelect();
  void OnClickIngredientUpgrade();
  void OnClickMachineUpgrade();
  /// A test tool: adds a stage to the selected level.
  void CheatKey();
  HANDLERS(OnClickLevelSelect, OnClickIngredientUpgrade, OnClickMachineUpgrade, CheatKey)

  void ShowCoinHolder();
  void HideCoinHolder();

  /// The upgrade tab on show, if any.
  Ref<IngredientUpgradeController> activeIngredientUpgrade;
  Ref<MachineUpgradeController> activeMachineUpgrade;

  /// The main menu keeps it up to date.
  Ref<Label> coinHolderText;
  Ref<Node> BtnPlay;
  /// Holds both upgrade tabs, and lies on that of the stations.
  Ref<Node> BtnUpgrade;

 private:
  static constexpr double kCloseDelay = 0.25;

  void OnClose() override;

  void OpenOnTab(int panelIndex, bool isOpenOutside, bool isOpenKeyWithBoxOutside);
  void OfferStagesLesson();
  void OfferToolTutorial();
  void ShowBadges();
  void ShowLevels(bool isOpenOutside, bool isOpenKeyWithBoxOutside);
  void SwitchToTab(int tab);
  void SwitchToUpgrades(int tab, Node& badge);
  void HideUpgradeViews();
  void OfferFreeGold();

  Ref<MainMenuController> mainMenuController;
  Ref<LevelSelectorController> levelSelectorController;
  Ref<Node> overlayCanvas;
  Ref<Label> restaurantName;
  /// The lit faces of the three tabs.
  Ref<Node> levelSelectBtn;
  Ref<Node> ingredientUpgradeBtn;
  Ref<Node> machineUpgradeBtn;
  Ref<Node> ingredientNotiIcon;
  Ref<Node> machineNotiIcon;
  /// The parent of the upgrade views.
  Ref<Node> upgradePage;
  Ref<Node> coinHolder;
  Ref<Node> CheatBtn;
  Template freeCoinPanelPrefab;
  FIELDS(coinHolderText, BtnPlay, BtnUpgrade, mainMenuController, levelSelectorController, overlayCanvas,
         restaurantName, levelSelectBtn, ingredientUpgradeBtn, machineUpgradeBtn, ingredientNotiIcon, machineNotiIcon,
         upgradePage, coinHolder, CheatBtn, freeCoinPanelPrefab)

  bool hasShowFreeCoin = false;
  bool hasShowCoinHolder = false;
  Task opening;
  Task closing;
};

}  // namespace pan
