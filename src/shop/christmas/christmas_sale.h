/// The Christmas sale: rows of festive bundles in a panel of their own, which the main menu offers through December.
#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "shop/offer_clock.h"

namespace pan {

class DateTime;
class Image;
class Label;

namespace christmas_sale {

/// The rows are sold through the whole of December, by the player's own calendar.
bool IsSeason(const DateTime& local);
/// The preference set to 1 once that product was bought from a Christmas row.
std::string BoughtKey(const std::string& productId);

}  // namespace christmas_sale

/// One Christmas bundle: rubies, items and unlimited energy, in a large or a small look. A row bought stays in its
/// panel, its button off for as long as the row lives.
class ChristmasSalePackController final : public Component {
 public:
  /// The large look takes the first of each pair of pictures, the small one the second.
  void SetupUI(bool isLagrePackage);
  void SetBlur(bool isBlur);
  /// Grants the row: bound to the completion of its product, never to the tap.
  void OnClickBuy();
  HANDLERS(OnClickBuy)

 private:
  void Start() override;

  Template rubyPropPrefab;
  Template itemPropPrefab;
  Ref<Image> packIcon;
  Ref<Image> background;
  /// [0] large, [1] small.
  std::vector<Picture> packIconSprites;
  std::vector<Picture> backgroundSprites;
  int rubyAmount = 0;
  /// Minutes.
  int limitedEnergy = 0;
  std::vector<int> itemIds;
  std::vector<int> itemCounts;
  /// Which look the layout gives the row.
  bool isLarge = false;
  /// Optional: shows the minutes of unlimited energy.
  Ref<Label> energyText;
  FIELDS(rubyPropPrefab, itemPropPrefab, packIcon, background, packIconSprites, backgroundSprites, rubyAmount,
         limitedEnergy, itemIds, itemCounts, isLarge, energyText)
};

/// On the main menu: shows the sale's button in its season and opens the panel of rows.
class ChristmasSaleController final : public Component {
 public:
  void OnClickOpenPanel();
  HANDLERS(OnClickOpenPanel)

 private:
  void Start() override;

  Ref<Node> christmasSaleBtn;
  Template christmasSalePanel;
  FIELDS(christmasSaleBtn, christmasSalePanel)

  TapDebounce taps;
};

}  // namespace pan
