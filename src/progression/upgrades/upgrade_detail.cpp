/*
 * Fills the detail area for one item and keeps its countdown up to date. Show picks the panel that
 * fits the item's state and fills in its figures; while an upgrade waits, the screen then calls
 * ShowCountdown at each step to renew the time, the slider, the ruby price and the ad label.
 * Nothing here changes the player's data.
 */
#include "progression/upgrades/upgrade_detail.h"

#include "core/player/data_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "progression/widgets/countdown_text.h"

namespace pan {
namespace {

/// The one station of which an upgrade brings no more.
constexpr int kUncountedMachine = 1350;
constexpr float kStrollSpeed = 0.5;
constexpr float kRushSpeed = 1.5;
constexpr double kTapEffectSeconds = 1;

}  // namespace

REGISTER_COMPONENT(UpgradeFigure, Component);
REGISTER_COMPONENT(UpgradeDetail, Component);

void UpgradeFigure::Show(Text now, Text next, bool isAtTopLevel) {
  node.SetActive(true);
  nowText->SetText(std::move(now));
  nextText->SetText(std::move(next));
  after->SetActive(!isAtTopLevel);
}

void UpgradeDetail::Show(UpgradeItem item, Picture picture, bool isFree) {
  detailPanel->SetActive(true);
  nameText->SetText(item.Name());
  levelText->SetText(Tr("upgrade_level", item.Level()));
  itemImage->picture = std::move(picture);
  ShowFigures(item);

  // Exactly one of the three panels is on. An item that waits shows its progress even at the top
  // level; otherwise the level decides between cost and top-level note.
  costPanel->SetActive(item.CanBegin());
  progressPanel->SetActive(item.IsWaiting());
  maxLevelPanel->SetActive(item.IsAtTopLevel() && !item.IsWaiting());
  if (item.CanBegin()) ShowCost(item, isFree);
  if (item.IsWaiting()) ShowDelivery(item);
}

void UpgradeDetail::ShowFigures(UpgradeItem item) {
  const RestaurantData& restaurant = DataController::instance->CurrentRestaurant();
  const bool isTop = item.IsAtTopLevel();
  // The same three figures serve every item, so those of the previous one are hidden first. An
  // ingredient then shows gold alone, and a station its count and work time where they apply.
  for (const auto& figure : {countFigure, workTimeFigure, goldFigure}) figure->node.SetActive(false);

  if (!item.IsMachine()) {
    const IngredientData& ingredient = restaurant.IngredientOf(item.id);
    return goldFigure->Show(ingredient.Gold(), ingredient.GetUpgradedGoldValue(), isTop);
  }
  const MachineData& machine = restaurant.MachineOf(item.id);
  if (item.id != kUncountedMachine) countFigure->Show(machine.MachineCount(), machine.NextLevelMachineCount(), isTop);
  if (machine.WorkTime() != 0) workTimeFigure->Show(machine.WorkTime(), machine.NextLevelWorkTime(), isTop);
}

void UpgradeDetail::ShowCost(UpgradeItem item, bool isFree) {
  // Changes only the label. That nothing is charged comes from the guide, which begins the upgrade
  // without passing through OnClickUpgrade.
  priceText->SetText(isFree ? Tr("upgrade_free") : Text(item.Price()));
  priceIcon->SetActive(!isFree);
  upgradeTimeRow->SetActive(item.UpgradeTime() != 0);
  instantNote->SetActive(item.UpgradeTime() == 0);
  upgradeTimeText->SetText(CountdownText(item.UpgradeTime(), CountdownStyle::Clock));
  upgradeBtn->Require<Animator>().Play("bounce");
}

void UpgradeDetail::ShowDelivery(UpgradeItem item) {
  const bool isDoubled = item.Speed() > 1;
  car->Play(isDoubled ? "play-2" : "play");
  background->speed = isDoubled ? kRushSpeed : kStrollSpeed;
}

void UpgradeDetail::ShowCountdown(int secondsLeft, int upgradeTime) {
  const RestaurantData& restaurant = DataController::instance->CurrentRestaurant();
  countdownText->SetText(CountdownText(secondsLeft, CountdownStyle::Clock));
  // The share already waited: with 150 of 600 seconds left it is 0.75. The lower bound of 1 avoids
  // a division by zero for an upgrade without a wait.
  progressSlider->SetValue(1 - static_cast<float>(secondsLeft) / std::max(upgradeTime, 1));

  // The same rule and the same seconds as in OnClickGetNowbyruby, so that the price shown is the
  // price taken.
  const int rubies = RubiesToFinish(secondsLeft, restaurant);
  rubyText->SetText(rubies > 0 ? Text(rubies) : Tr("upgrade_free"));
  rubyIcon->SetActive(rubies > 0);

  const bool adFinishes = secondsLeft <= restaurant.nowAdsTime;
  adsText->SetText(Tr(adFinishes ? "get_now" : "x2_speed"));
  // Only ever switches the button on. While more time is left, the choice made by the screen
  // before the countdown stands.
  if (adFinishes) EnableAdButton(true);
}

void UpgradeDetail::EnableAdButton(bool on) { adsBtn->SetInteractable(on); }

void UpgradeDetail::PlayTapEffect() {
  // Not under the button, which goes as soon as the upgrade has begun.
  const Ref<Node> effect = tapEffect.Instantiate(node);
  // The effect hangs under the detail's own node, so it must be moved to the button's place.
  effect->SetWorldPosition(upgradeBtn->WorldPosition());
  effect->DestroyAfter(kTapEffectSeconds);
}

}  // namespace pan
