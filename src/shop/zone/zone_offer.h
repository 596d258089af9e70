/// The welcome pack of the player's newest restaurant: a menu button, while that restaurant's pack is unbought, and
/// its panel, whose contents follow the player's offer rank.
#pragma once

#include <vector>

#include "core/panels/ui_view.h"
#include "engine/data/preferences.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"

namespace pan {

class Image;
class Label;

namespace prefs {
/// The highest restaurant whose pack was bought: every restaurant up to it is covered.
inline const IntPref kHasBoughtZoneOffer{"has_bought_zone_offer", 1};
/// The highest restaurant whose pack was shown.
inline const IntPref kHasShowZoneOffer{"has_show_zone_offer", 1};
}  // namespace prefs

/// 0 for restaurants 1 to 4, 1 for 5 to 8, 2 for 9 to 13, 3 from 14 on.
int ZoneOfRestaurant(int restaurant);

/// Sits on the menu's button, and keeps it to the restaurants whose pack is still for sale.
class ZoneOfferController final : public Component {
 public:
  /// The panel by offer rank: 0 for ranks 0 to 2, then 1, 2 and 3 for ranks 3, 4 and 5.
  static int GetSalePackIndex();
  /// Whether the level just won was the first of a restaurant after the first, won for the first time.
  static bool CanShowZoneOfferPanel();

  void OnClickZoneOfferBtn();
  void ShowZoneOfferBtn();
  HANDLERS(OnClickZoneOfferBtn)

 private:
  void Start() override;
  void Update() override;

  Ref<Node> zoneOfferBtn;
  std::vector<Template> zoneOfferPanel;
  Ref<Image> zoneOfferBtnIcon;
  /// The icon of restaurant r at r - 2.
  std::vector<Picture> iconSprites;
  FIELDS(zoneOfferBtn, zoneOfferPanel, zoneOfferBtnIcon, iconSprites)

  /// The restaurant that the button was last set for; a restaurant unlocked meanwhile refreshes it.
  int shownFor = -1;
};

/// The panel: its title welcomes the player to the restaurant, its symbols show that restaurant's zone.
class ZoneOfferPanelController final : public UIView {
 public:
  void SetupData();
  void DisplayZoneSymbol(int highestRes);
  /// The grant, bound to the completion of the panel's own product.
  void OnClickBuy();
  HANDLERS(OnClickBuy)

 private:
  void OnStart() override { SetupData(); }
  void OnClose() override;

  int rubyAmount = 0;
  std::vector<int> itemIds;
  std::vector<int> itemAmounts;
  /// Shown for the first zone only.
  std::vector<Ref<Node>> zoneZeroDecorations;
  Ref<Image> leftZoneSymbol;
  Ref<Image> rightZoneSymbol;
  /// By zone.
  std::vector<Picture> leftZoneIconSprites;
  std::vector<Picture> rightZoneIconSprites;
  Ref<Label> packageNameTxt;
  FIELDS(rubyAmount, itemIds, itemAmounts, zoneZeroDecorations, leftZoneSymbol, rightZoneSymbol, leftZoneIconSprites,
         rightZoneIconSprites, packageNameTxt)
};

}  // namespace pan
