#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "progression/upgrades/upgrade_item.h"

namespace pan {

class Animator;
class Button;
class Image;
class Label;
class Picture;
class Slider;

/// One of an item's numbers, as it is and as the next upgrade makes it.
class UpgradeFigure final : public Component {
 public:
  /// At the top level there is no `next` to show.
  void Show(Text now, Text next, bool isAtTopLevel);

 private:
  Ref<Label> nowText;
  Ref<Label> nextText;
  Ref<Node> after;
  FIELDS(nowText, nextText, after)
};

/// The detail area of an upgrade screen. It only shows; the screen decides when, and answers its buttons.
class UpgradeDetail final : public Component {
 public:
  /// The item with its cost, its running wait, or neither at the top level.
  /// A free upgrade shows no price on its button.
  void Show(UpgradeItem item, Picture picture, bool isFree = false);
  void Hide() { detailPanel->SetActive(false); }
  void ShowCountdown(int secondsLeft, int upgradeTime);
  void EnableAdButton(bool on);
  void PlayTapEffect();

  /// Where the tutorials point.
  Ref<Node> upgradeBtn;

 private:
  void ShowFigures(UpgradeItem item);
  void ShowCost(UpgradeItem item, bool isFree);
  void ShowDelivery(UpgradeItem item);

  Ref<Node> detailPanel;
  Ref<Label> nameText;
  Ref<Label> levelText;
  Ref<Image> itemImage;
  Ref<UpgradeFigure> countFigure;
  Ref<UpgradeFigure> workTimeFigure;
  Ref<UpgradeFigure> goldFigure;

  Ref<Node> costPanel;
  Ref<Label> priceText;
  Ref<Node> priceIcon;
  Ref<Node> upgradeTimeRow;
  Ref<Label> upgradeTimeText;
  Ref<Node> instantNote;
  Template tapEffect;

  Ref<Node> progressPanel;
  Ref<Label> countdownText;
  Ref<Slider> progressSlider;
  Ref<Label> rubyText;
  /// The ruby beside the price, which goes when finishing costs nothing.
  Ref<Node> rubyIcon;
  Ref<Button> adsBtn;
  Ref<Label> adsText;
  Ref<Animator> car;
  Ref<Animator> background;

  Ref<Node> maxLevelPanel;
  FIELDS(upgradeBtn, detailPanel, nameText, levelText, itemImage, countFigure, workTimeFigure, goldFigure, costPanel,
         priceText, priceIcon, upgradeTimeRow, upgradeTimeText, instantNote, tapEffect, progressPanel, countdownText,
         progressSlider, rubyText, rubyIcon, adsBtn, adsText, car, background, maxLevelPanel)
};

}  // namespace pan
