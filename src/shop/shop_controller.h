#pragma once

#include <functional>
#include <vector>

#include "core/panels/ui_view.h"
#include "engine/scene/template.h"

namespace pan {

class Label;
class Toggle;

enum class ShopTab { Packages = 1, Items = 2, Rubies = 3 };

/// The main menu's shop: packages, boosters and rubies. It stays in the menu, hidden between openings, and every
/// feature that finds the player short opens it through `OpenShop`.
class ShopController final : public UIView, public SingleInstance<ShopController> {
 public:
  ShopController() : UIView({.opensItself = false, .closeDelay = kCloseDelay, .afterClose = AfterClose::Hide}) {}

  /// With its sound and its "Appear".
  void OpenShopPanel(int panelIndex);
  void OnClickPackagePanel() { ShowTab(ShopTab::Packages); }
  void OnClickItemPanel() { ShowTab(ShopTab::Items); }
  void OnClickRubyPanel() { ShowTab(ShopTab::Rubies); }
  void OnClickShop() { OpenShopPanel(static_cast<int>(ShopTab::Packages)); }
  /// Puts every ruby pack on the tab.
  void OnShowMore();
  /// Lays the window out for its tab, and shows it.
  void OnShow() override;
  void OnHide() override { Close(); }
  HANDLERS(OnClickPackagePanel, OnClickItemPanel, OnClickRubyPanel, OnClickShop, OnShowMore)

  /// Runs once, after the window has closed. The booster slots leave their equip tutorial here.
  std::function<void()> onShopClose;
  /// Set while the booster tutorial leads here, and once a pass's own offer was opened from the shop: either keeps the
  /// free rubies from being offered on closing.
  bool isTut = false;
  bool isOpenGoldPass = false;

  ShopTab Tab() const { return tempPanelIndex; }
  /// Where rubies and items fly when what was bought is paid.
  Ref<Node> RubyIcon() const { return rubyIcon; }
  Ref<Node> ItemsIcon() const { return itemsIcon; }
  Ref<Node> RubyPanel() const { return rubyPanel; }

 private:
  static constexpr double kCloseDelay = 0.15;

  void Awake() override;
  void Update() override;
  void ShowBalances();
  /// Moves the window in front of every popup of its canvas.
  void ComeToFront();
  void OnOpen() override;
  void OnClose() override;
  void ShowTab(ShopTab tab);
  void BuildRubyPanel(const Template& from);
  void OfferFreeRubies();

  Ref<Node> shopPanel;
  Ref<Node> packagePanel;
  Ref<Node> itemPanel;
  /// One for each paying class, from 0 to 9.
  std::vector<Template> rubyPanelPrefabs;
  Template rubyPanelFullWithoutAds;
  Template rubyPanelFullWithAds;
  Ref<Node> rubyPanelContainer;
  Template freeRubyPanelPrefab;
  Ref<Node> overlayCanvas;
  /// The tab buttons, in the order of the tabs.
  std::vector<Ref<Toggle>> tabs;
  Ref<Label> rubyText;
  Ref<Label> goldText;
  Ref<Node> rubyIcon;
  Ref<Node> itemsIcon;
  FIELDS(shopPanel, packagePanel, itemPanel, rubyPanelPrefabs, rubyPanelFullWithoutAds, rubyPanelFullWithAds,
         rubyPanelContainer, freeRubyPanelPrefab, overlayCanvas, tabs, rubyText, goldText, rubyIcon, itemsIcon)

  Ref<Node> rubyPanel;
  ShopTab tempPanelIndex = ShopTab::Packages;
  double timeCheck = 0;
  int timeDelay = 0;
  bool hasOfferedFreeRubies = false;
  int shownRubies = -1;
  int shownGold = -1;
  Task closing;
};

/// The shelf of every ruby pack opens scrolled to `posX`, past its first card, unless the event pass's card leads it.
class ScrollForShopRubyController final : public Component {
  void Start() override;

  float posX = -342.8111f;
  FIELDS(posX)
};

/// Whether the event pass's card stands on the shelf of every ruby pack: the pass runs, has been introduced, is not
/// yet bought nor ended, and today lies within its days.
bool EventPassLeadsTheShelf();

/// Opens the menu's shop on a tab, in front of whatever asked; false where there is no shop, as in a level.
bool OpenShop(ShopTab tab, bool withAppear = true);

}  // namespace pan
