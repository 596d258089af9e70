/// The flash sale: after a level, an offer of the booster or item that the player lacks most, or that would have saved
/// the level just lost. It then rests for a day after a purchase, two days otherwise.
#pragma once

#include <utility>
#include <vector>

#include "core/panels/ui_view.h"
#include "engine/scene/template.h"

namespace pan {

class Label;

namespace flash_sale {

/// (item id, owned quantity) pairs.
using Candidates = std::vector<std::pair<int, int>>;
/// The item owned least; among equals the last. 0 for no candidates.
int GetIdOfSmallestQuantity(const Candidates& itemList);
/// Which of the four sets sells an item: 0 for the anti-overcook, the extra customers and any other id.
int SetOf(int itemId);
/// The panel within a set for an offer rank: the cheapest up to rank 1, the dearest from rank 3.
int GetSalePackIndex(int rank);

}  // namespace flash_sale

/// On the main menu: the post-level chain asks it whether a flash sale is due.
class FlashSaleController final : public Component {
 public:
  /// Whether one is due; if so it is open when this returns.
  bool CanShowFlashSale();
  void DisplayFlashSale(int itemId);

 private:
  std::vector<Template> FS_01;
  std::vector<Template> FS_02;
  std::vector<Template> FS_03;
  std::vector<Template> FS_04;
  FIELDS(FS_01, FS_02, FS_03, FS_04)
};

class FlashSalePanelController final : public UIView {
 public:
  FlashSalePanelController() : UIView({.closeDelay = 0.2}) {}

  /// Grants the panel: bound to the completion of its product, never to the tap.
  void OnClickBuy();
  void OnShowQuitPanel();
  void OnHideQuitPanel();
  HANDLERS(OnClickBuy, OnShowQuitPanel, OnHideQuitPanel)

 private:
  void OnStart() override;
  void OnClose() override;
  void FlyItems();

  int rubyAmount = 0;
  /// Minutes.
  int unlimitedEnergyTime = 0;
  std::vector<int> itemIds;
  std::vector<int> itemAmounts;
  /// The money that the panel counts towards the offer rank.
  float packValue = 0;
  Template itemPropPrefab;
  /// Asks whether to leave the sale. The close button hides meanwhile, so that only its answers lead on.
  Ref<Node> quitPanel;
  Ref<Node> closeButton;
  Ref<Label> rubyText;
  Ref<Label> energyText;
  FIELDS(rubyAmount, unlimitedEnergyTime, itemIds, itemAmounts, packValue, itemPropPrefab, quitPanel, closeButton,
         rubyText, energyText)

  bool isBought = false;
};

}  // namespace pan
