#pragma once

#include <array>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "progression/upgrades/upgrade_item.h"
#include "tutorial/menus/menu_tutorial.h"

namespace pan {

class Grid;
class UpgradeButton;
class UpgradeDetail;

/// An upgrade tab of the restaurant's detail panel: a button for each item, and the selected one's numbers with the
/// means to buy its upgrade and to shorten the wait.
class UpgradeController : public Component {
 public:
  /// The restaurant's template: "MachineUpgrades3", say.
  static Template ScreenOf(UpgradeKind kind, int chapter);
  /// Whether the restaurant has both.
  static bool HasScreens(int chapter);

  void HidePanel();
  /// In display order. It also works on the template.
  std::vector<Ref<UpgradeButton>> Buttons() const;
  void Select(UpgradeButton& button);

  void OnClickUpgrade();
  void OnCompleteUpgrade();
  void OnClickGetNowbyruby();
  void OnClickGetNowbyAds();
  HANDLERS(OnClickUpgrade, OnClickGetNowbyruby, OnClickGetNowbyAds)

 protected:
  /// In seconds of game time; 0 is one frame.
  struct Pauses {
    double beforeRefresh = 0;
    double afterUpgrade = 0;
  };
  explicit UpgradeController(Pauses pauses) : pauses(pauses) {}

  bool IsUpgradeAvailable() const;
  /// Starts the selected item's upgrade, and charges nothing.
  void BeginUpgrade();
  /// Once the first item has been selected.
  virtual void OnFirstShown() {}
  /// While a guide leads to an upgrade that it gives away.
  virtual bool IsGuided() const { return false; }
  /// The button that buys the selected item's upgrade.
  Node& UpgradeBtn() const;

 private:
  void Start() override;
  UpgradeItem Selected() const;
  void Refresh();
  Routine UpdateDetailPanelView();
  Routine ShowUpgradeProcess();
  Routine DelayUpgrade();
  void onUserEarnedReward() { hasClaimReward = true; }
  void onAdClosed();

  Ref<Grid> shelf;
  Ref<UpgradeDetail> detail;
  Sound upgradeAudio{"reward/purchase"};
  FIELDS(shelf, detail, upgradeAudio)

  Pauses pauses;
  Ref<UpgradeButton> current;
  /// The seconds left, as the player last saw them.
  int duration = 0;
  bool hasClaimReward = false;
  /// From the tap until the start has been shown; further taps are ignored meanwhile.
  bool isUpgrading = false;
};

/// The stations' tab. `Spawn` and the availability are asked of the current restaurant's template:
/// `MachineUpgradeController::Of(chapter).Spawn(parent)`.
class MachineUpgradeController final : public UpgradeController {
 public:
  MachineUpgradeController() : UpgradeController({.afterUpgrade = 0.25}) {}

  static const MachineUpgradeController& Of(int chapter) {
    return ScreenOf(UpgradeKind::Machine, chapter).Inspect<MachineUpgradeController>();
  }
  Ref<MachineUpgradeController> Spawn(Node& parent) const {
    return Template(node).Instantiate<MachineUpgradeController>(parent);
  }
  /// Whether the player can pay for an upgrade here, or has one waiting to be shown as finished.
  bool IsMachineUpgradeAvailable() const { return IsUpgradeAvailable(); }
  void OnSelectMachine(UpgradeButton& machineBtn) { Select(machineBtn); }
  void UpgradeMachine() { BeginUpgrade(); }
  /// Whether the first kitchen's first upgrades are to be shown, which they are on the way to its fourth level.
  static bool AreFirstGuidesDue();

 private:
  /// Before the first kitchen's fourth level, the player is shown its first two upgrades, and gets them free.
  void OnFirstShown() override;
  bool IsGuided() const override { return isGuiding; }
  /// Each guide has two pages: the station, whose tap selects it, and then its upgrade button. The plate's station
  /// page waits for the view to settle after the first upgrade before it takes a tap.
  std::array<MenuTutorialPage, 2> GuidePages(const Template& station, const Template& upgrade, size_t button,
                                             double settle);

  Template breadStationTutorial;
  Template breadTutorial;
  Template plateStationTutorial;
  Template plateTutorial;
  FIELDS(breadStationTutorial, breadTutorial, plateStationTutorial, plateTutorial)

  /// Until the last guide has been tapped.
  bool isGuiding = false;
};

/// The ingredients' tab, used like the stations'.
class IngredientUpgradeController final : public UpgradeController {
 public:
  IngredientUpgradeController() : UpgradeController({.beforeRefresh = 0.1}) {}

  static const IngredientUpgradeController& Of(int chapter) {
    return ScreenOf(UpgradeKind::Ingredient, chapter).Inspect<IngredientUpgradeController>();
  }
  Ref<IngredientUpgradeController> Spawn(Node& parent) const {
    return Template(node).Instantiate<IngredientUpgradeController>(parent);
  }
  bool IsIngredientUpgradeAvailable() const { return IsUpgradeAvailable(); }
  void OnSelectIngredient(UpgradeButton& ingredientBtn) { Select(ingredientBtn); }
  void UpgradeIngredient() { BeginUpgrade(); }
};

}  // namespace pan
