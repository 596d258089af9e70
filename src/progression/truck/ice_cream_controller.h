#pragma once

#include <vector>

#include "core/panels/ui_view.h"
#include "engine/scene/template.h"

namespace pan {

class IceCreamPanelController;
class Label;
struct TruckLevel;

/// One column of the truck's comparison: what a level makes, holds and takes.
class TruckFigures final : public Component {
 public:
  /// Null for "max".
  void Show(const TruckLevel* level);

 private:
  Ref<Label> claimIce;
  Ref<Label> storgeIce;
  Ref<Label> timeUpgrade;
  FIELDS(claimIce, storgeIce, timeUpgrade)
};

/// The ice-cream truck's panel. It stays in the main menu, where it also keeps the truck's button and the truck on the
/// map up to date.
class IceCreamController final : public UIView {
 public:
  IceCreamController() : UIView({.opensItself = false, .afterClose = AfterClose::Hide}) {}

  /// Whether the player has opened the truck's panel and closed it again.
  static bool HasBeenOpened();

  void OnBtnIceCreamCarClick() { OnSHowPanel(); }
  /// Or says when ice cream will be unlocked.
  void OnSHowPanel();
  void OnBtnClaimClick();
  void OnBtnUpgradeClick();
  void OnClickInfo();
  HANDLERS(OnBtnIceCreamCarClick, OnBtnClaimClick, OnBtnUpgradeClick, OnClickInfo)

 private:
  void OnStart() override;
  void OnOpen() override;
  void OnClose() override;

  Routine Refill();
  void Refresh();
  void ShowWait(int secondsLeft);
  void ShowOnMap(bool isReady);
  void SetTextIceCream();
  void SetProgressMileStone();
  void OfferClaimTutorial();
  void OfferUpgradeTutorial();

  Ref<Node> BtnCountDown;
  Ref<Node> BtnClaim;
  Ref<Node> btnUpgrade;
  Ref<Node> btnMax;
  Ref<Label> quatityIceCream;
  Ref<Label> upgradeCost;
  Ref<Label> timeUpgrade;
  Ref<Label> claimTxt;
  Ref<TruckFigures> currentFigures;
  Ref<TruckFigures> nextFigures;
  /// One for each level: lit up to the truck's, and marked at it.
  std::vector<Ref<Node>> progressBarElement;
  std::vector<Ref<Node>> progressLevel;
  Ref<Node> iceCreamIcon;
  Ref<Animator> machineSkeleton;
  Ref<IceCreamPanelController> infoPanel;

  // On the menu's button.
  Ref<Label> btnQuatityIceCream;
  Ref<Label> btnTimeUpgrade;
  Ref<Node> btnNotification;

  Template carPanelPrefab;
  Template iceCreamClaimPrefab;
  Template iceCreamUpgradePrefab;
  Sound upgradeSfx{"reward/upgrade"};
  Sound claimSfx{"reward/claim"};
  FIELDS(BtnCountDown, BtnClaim, btnUpgrade, btnMax, quatityIceCream, upgradeCost, timeUpgrade, claimTxt,
         currentFigures, nextFigures, progressBarElement, progressLevel, iceCreamIcon, machineSkeleton, infoPanel,
         btnQuatityIceCream, btnTimeUpgrade, btnNotification, carPanelPrefab, iceCreamClaimPrefab,
         iceCreamUpgradePrefab, upgradeSfx, claimSfx)

  Ref<Node> tutorial;
};

}  // namespace pan
