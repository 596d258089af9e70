/// Bonus Sunday: on a local Sunday the menu offers one group of packs, chosen by the player's offer rank, each of
/// rubies and one kind of booster. A bought pack stays covered for the rest of its period.
#pragma once

#include <string>

#include "core/panels/ui_view.h"
#include "engine/scene/template.h"
#include "shop/shop_grant.h"

namespace pan {

class Label;
class ScrollView;

namespace bonus_sunday {

/// The group that a rank is shown: 0 for ranks 0 to 2, 1 for rank 3, 2 for ranks 4 and 5.
int GroupOf(int rank);
/// Whether a pack that grants this item was bought in the present period. Packs that grant the same item share it.
bool IsItemBought(int itemId);
/// Adds to a purchase the mark of its item.
void MarkItemBought(int itemId, SellerRules& rules);
/// A period lasts from its reset until the first opening more than a day later, which starts the next: it is measured
/// from the reset, not from midnight.
void ResetIfPeriodOver();
}  // namespace bonus_sunday

class BonusSundayPanelController final : public UIView {
 public:
  /// After a pack's grant.
  void CloseAfterPurchase() { OnHide(); }

 private:
  void OnStart() override;
  void OnClose() override;
  void Update() override;
  void InitSalePackage();

  Ref<Label> timeLeft;
  /// One group for each span of ranks.
  std::vector<Template> salePacks;
  /// Where each group's strip slides to when the panel opens, parallel to `salePacks`.
  std::vector<int> targetScrollValues;
  Ref<Node> packGroup;
  FIELDS(timeLeft, salePacks, targetScrollValues, packGroup)

  Ref<ScrollView> contentRect;
  bool isScroll = false;
  int targetScrollValue = 0;
};

/// One pack of a group. Its contents are its own; the catalogue lends only the price.
class BonusSundayItemControler final : public Component {
 public:
  /// Grants the pack: bound to the completion of its product, never to the tap.
  void OnClickBuy();
  bool HasItemBought() const { return bonus_sunday::IsItemBought(itemId); }
  HANDLERS(OnClickBuy)

 private:
  void Start() override;

  int rubyAmount = 0;
  int itemId = 0;
  int itemQuantity = 0;
  /// Covers the pack once it is bought.
  Ref<Node> blur;
  /// The rubies fly from here.
  Ref<Node> rubyIcon;
  FIELDS(rubyAmount, itemId, itemQuantity, blur, rubyIcon)
};

}  // namespace pan
