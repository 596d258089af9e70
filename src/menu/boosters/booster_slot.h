#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace pan {

class Image;
class Label;
class Text;

/// What the two kinds of booster slot share: the stock on display, the way to the shop, and the one-time tutorials on
/// buying and equipping. Which boosters are equipped is kept in `LevelDataController::items`.
class BoosterSlot : public Component {
 public:
  int ItemId() const { return itemId; }

  virtual void OnClick() = 0;
  /// Leads to the shop, whatever the stock.
  void OnClickTut();
  /// What a tap on the slot's tutorial does.
  void OnClickThroughTutorial();
  HANDLERS(OnClick, OnClickTut)

  /// While this holds, the shop is to call `ShowEquipTutorial` when it closes.
  bool IsEquipTutorialDue() const;
  virtual void ShowEquipTutorial();

 protected:
  bool IsUnlocked() const;
  bool IsEquipped() const;
  int Stock() const;

  /// For an unlocked booster: gives the tutorial that is due, and keeps the stock on display from now on.
  void Present();
  virtual void ShowStock();
  void ShowLocked();
  void ShowUnlockMessage();

  int itemId = 0;
  Ref<Image> boosterImage;
  /// Its parent is the badge.
  Ref<Label> itemCount;
  Ref<Node> plusIcon;
  Ref<Node> tick;
  Ref<Node> recommendTag;
  /// Opens the shop. While it is unbound, the slot only says that it is empty.
  Event<> onClickBuy;
  FIELDS(itemId, boosterImage, itemCount, plusIcon, tick, recommendTag, onClickBuy)

  /// Whether this slot has equipped its booster since its last refresh.
  bool isActive = false;
  /// The stock as last read.
  int quatity = 0;

 private:
  int BuyTutorialId() const { return itemId + 1; }
  void GiveDueTutorial();
  void ShowBuyTutorial();
  /// Points at the slot with the guide of that name, unless another guide stands; its tap is the slot's own.
  /// `record` runs as the guide first shows.
  bool OpenTutorial(const char* overlay, std::function<void()> record);
  void Refuse(Text reason);
  Routine KeepStockOnDisplay();

  Task display;
  bool tutorialLeadsToShop = false;
};

}  // namespace pan
