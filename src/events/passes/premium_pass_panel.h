/// The offer of a pass's premium track, opened over its pass panel or from the shop. One class for the three passes
/// that have a premium track; each member says how it differs.
#pragma once

#include <string>

#include "core/panels/ui_view.h"
#include "events/passes/pass_keys.h"

namespace pan {

class PurchaseButton;

/// How the premium offers of the passes differ.
struct PremiumPassKind {
  PassId pass;
  /// What the store sells for the track. The panel sets it on its buy button, so that a template cannot sell
  /// another pass's track.
  std::string product;
  /// Whether a purchase is reported with the tiers reached, and a panel opened from the shop hands back to it.
  bool reportsPurchase;
};

class PremiumPassPanel : public UIView {
 public:
  /// Set by the shop on its copy before the panel starts: closing then shows the shop's rubies again.
  bool isOpenInShop = false;

  /// The close button: the back stack loses this panel only, whatever lies under it.
  void OnClickClosePanel() { OnHide(); }
  HANDLERS(OnClickClosePanel)

  PassId Pass() const { return kind.pass; }
  const std::string& Product() const { return kind.product; }

 protected:
  explicit PremiumPassPanel(PremiumPassKind kind);

 private:
  static constexpr double kCloseDelay = 0.2;

  void OnStart() override;
  void OnClose() override;
  /// Grants the track. Only the buy button's completed purchase of this panel's own product calls it.
  void OnClickBuy();

  PremiumPassKind kind;

  Ref<PurchaseButton> buyButton;
  FIELDS(isOpenInShop, buyButton)
};

class GoldPassPanelController final : public PremiumPassPanel {
 public:
  GoldPassPanelController();
};

class ChristmasNightGoldPanelController final : public PremiumPassPanel {
 public:
  ChristmasNightGoldPanelController();
};

class EasterDayPassGoldPanelController final : public PremiumPassPanel {
 public:
  EasterDayPassGoldPanelController();
};

}  // namespace pan
