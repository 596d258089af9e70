/// The special weekend: on Saturdays and Sundays the menu offers three packs whose discounts are drawn at random when
/// the player opens their boxes. Until something is bought, rubies buy a new draw, dearer each time.
#pragma once

#include <string>
#include <vector>

#include "core/panels/ui_view.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"
#include "shop/offer_clock.h"

namespace pan {

class Image;
class Label;

namespace special_weekend {

constexpr int kPacks = 3;
/// The template set that a rank is shown: 0 for ranks 0 and 1, 1 for 2 and 3, 2 for 4 and 5.
int SetOf(int rank);
/// Within a set, pack i has one template for each discount: 30, 40, 50 and 60 % in that order.
int TemplateIndex(int pack, int ratio);
/// A roll of 0 to 99 as a discount: 30 for up to 40, 40 for up to 80, 50 for up to 90, else 60.
int RatioOfRoll(int roll);
/// The stored discount of a pack, 0 before the draw.
int Ratio(int pack);
/// Whether the period's discounts stand: drawn, and each a discount that has a template. Otherwise the boxes show.
bool IsUnboxed();
bool IsBought(int pack);
bool HasBoughtAny();
/// The redraw's multiplier, 1 to 4: a redraw costs 5 rubies for each step.
int ResetAmount();
/// A period lasts from its reset until the first opening more than a day later, which boxes the packs again.
void ResetIfPeriodOver();
}  // namespace special_weekend

class SpecialWeekendPanelController final : public UIView {
 public:
  void OnClickUnLockPackage();
  void OnClickReset();
  HANDLERS(OnClickUnLockPackage, OnClickReset)

  /// After a pack's grant.
  void CloseAfterPurchase() { OnHide(); }

 private:
  void OnStart() override;
  void OnClose() override;
  void GetSaleOffRatioData();
  void InitSalePackage();
  void SpawnPackage(const std::vector<Template>& salePacks);
  void GetRandomSaleOffRatio(int index);
  void ShowResetPrice();
  Routine DelayUnbox();

  Ref<Node> packGroup;
  Ref<Node> saleLayer;
  /// Its boxes' animators play the opening.
  Ref<Node> unBoxLayer;
  Ref<Label> timeLeft;
  /// The redraw's price; its parent is the redraw button.
  Ref<Label> resetAmountTxt;
  /// Twelve templates each, for ranks 0-1, 2-3 and 4-5.
  std::vector<Template> SalePacks1;
  std::vector<Template> SalePacks2;
  std::vector<Template> SalePacks3;
  FIELDS(packGroup, saleLayer, unBoxLayer, timeLeft, resetAmountTxt, SalePacks1, SalePacks2, SalePacks3)

  int maxSaleOffValue = 30;
  std::array<int, special_weekend::kPacks> ratios{};
  std::vector<Ref<Node>> packList;
  TapDebounce resetGuard;
};

/// One pack. Its contents are its own; the catalogue lends only the price.
class SpecialWeekendItemController final : public Component {
 public:
  void Init(int packIndex, bool hasBought, bool isMaxSaleOff);
  /// Grants the pack: bound to the completion of its product, never to the tap.
  void OnClickBuy();
  HANDLERS(OnClickBuy)

 private:
  int rubyAmount = 0;
  int goldAmount = 0;
  /// Minutes.
  int unlimitedEnergyTime = 0;
  std::vector<int> itemIds;
  std::vector<int> itemAmounts;
  /// Covers the pack once it is bought.
  Ref<Node> blur;
  Ref<Image> saleTagImage;
  /// The tag of the largest discount, then the other.
  std::vector<Picture> saleTagSprites;
  Ref<Label> energyText;
  FIELDS(rubyAmount, goldAmount, unlimitedEnergyTime, itemIds, itemAmounts, blur, saleTagImage, saleTagSprites,
         energyText)

  int packIndex = 0;
};

}  // namespace pan
