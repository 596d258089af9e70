#pragma once

#include <functional>

#include "play/panels/level_popup.h"

namespace pan {

class Image;

/// Sells an item for rubies during a level: a bundle of boosters or puddings, or one continue item to use at once.
class GamePlayBuyItemPanelController final : public LevelPopup {
 public:
  /// A copy of `original` for that item. `callBack` runs when it has gone, whether or not anything was bought.
  static Ref<GamePlayBuyItemPanelController> Spawn(const Template& original, int itemId, Node& parent,
                                                   std::function<void()> callBack = {});

  void Init(int id);
  /// Buys a bundle for the stock.
  void OnClickBuy();
  /// Buys one continue item and applies it. Anything else is bought as a bundle, for the opener to use.
  void OnClickBuyAndUse();
  void OnPlayerDontUseItem() { Close(); }
  HANDLERS(OnClickBuy, OnClickBuyAndUse, OnPlayerDontUseItem)

 private:
  void OnClose() override;

  Ref<Image> itemIcon;
  Ref<Label> itemName;
  Ref<Label> title;
  Ref<Label> costText;
  Ref<Label> textSub;
  /// The price shown is that of one, not of a bundle.
  bool isUnit = false;
  FIELDS(itemIcon, itemName, title, costText, textSub, isUnit)

  int itemId = 0;
  std::function<void()> closeCallBack;
};

}  // namespace pan
