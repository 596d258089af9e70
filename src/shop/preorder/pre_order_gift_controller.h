#pragma once

#include <string>
#include <vector>

#include "core/content/item_data.h"
#include "core/panels/ui_view.h"
#include "engine/data/preferences.h"

namespace pan {

class Label;

namespace prefs {

/// 1 once the pre-order gift was taken.
inline const IntPref kPreOrderPack{"PRE_ORDER_PACK"};

}  // namespace prefs

/// The one-time gift of the main menu after level 1-6: free, claimed with a tap.
class PreOrderGiftController final : public UIView {
 public:
  /// The popup name under which a menu visit remembers that it was shown.
  static constexpr const char* kPopupName = "preorder";

  PreOrderGiftController() : UIView({.closeDelay = 0.3}) {}

  void BTN_ClaimPreOrder() { OnClickBuy(); }
  /// Grants the gift once, however often it is tapped, and closes.
  void OnClickBuy();
  HANDLERS(BTN_ClaimPreOrder)

 private:
  void OnStart() override;
  void OnClose() override;

  std::string packId = "com.ruvo.game.mervosta.halloween";
  int rubyAmount = 0;
  int goldAmount = 1000;
  /// In minutes.
  int unlimitedEnergyTime = 0;
  std::vector<Items> items;
  Ref<Label> rubyText;
  Ref<Label> goldText;
  Ref<Label> unlimitedEnergyText;
  FIELDS(packId, rubyAmount, goldAmount, unlimitedEnergyTime, items, rubyText, goldText, unlimitedEnergyText)
};

}  // namespace pan
