#pragma once

#include <vector>

#include "core/time/countdown_tick.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "shop/sale/sale_schedule.h"

namespace pan {

class Label;

/// The main menu's sale button: one pack at a time from the tiered schedule, with its countdown, and the panel of the
/// pack on offer.
class PacksLogicController final : public Component {
 public:
  /// Recomputes the offer: when the menu starts and after every purchase in a sale panel.
  void reloadSale();
  double GetPackCycleTime() const;
  void OnClickOpenPackPanel();
  const Template& GetActiveSalePrefab() const;
  const SaleTiers& Tiers() const { return tiers; }
  const SaleOffer& ActiveOffer() const { return offer; }
  /// Whether the menu may open an offer by itself after a level.
  bool CanOpenPackPanel() const;
  /// Opens the starter pack or a sale panel, when their gaps have passed.
  void CheckAndOpenPackPanel();
  /// Three wins in this run, or more than two losses.
  static bool CheckWinLoseOpenCondition();
  /// Where the items of a panel fly.
  Ref<Node> ShopButton() const { return shopBtn; }
  HANDLERS(OnClickOpenPackPanel)

 private:
  void Start() override;
  void Update() override;
  void ShowCountdown();

  std::vector<Ref<Node>> packIcons;
  std::vector<Template> originPacks;
  std::vector<Template> salePacksLevel1;
  std::vector<Template> salePacksLevel2;
  std::vector<std::string> originPacksId;
  std::vector<std::string> saleLevel1PacksId;
  std::vector<std::string> saleLevel2PacksId;
  Ref<Node> cameraCanvas;
  Ref<Node> saleBtn;
  Ref<Node> shopBtn;
  FIELDS(packIcons, originPacks, salePacksLevel1, salePacksLevel2, originPacksId, saleLevel1PacksId, saleLevel2PacksId,
         cameraCanvas, saleBtn, shopBtn)

  SaleTiers tiers;
  SaleOffer offer;
  int packTier = 0;
  Ref<Label> countDownText;
  CountdownTick tick;
};

}  // namespace pan
