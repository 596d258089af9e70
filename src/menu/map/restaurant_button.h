#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace pan {

class Image;
class Label;

/// A restaurant's shop front, 560 x 520, which also serves as its icon. Number 18 is the building site.
inline Picture ShopFront(int chapter) { return Picture(fmt::format("map/shops:restaurant-{}", chapter)); }

/// A restaurant on the map.
class RestaurantButton final : public Component {
 public:
  /// Opens its ingredients.
  void OnClick();
  /// Both open its levels.
  void OnClickForZone_Adventure(bool isOpenOutside, bool isOpenKeyWithBoxOutside);
  void OnClickForZone1(bool isOpenOutside, bool isOpenKeyWithBoxOutside) {
    OnClickForZone_Adventure(isOpenOutside, isOpenKeyWithBoxOutside);
  }
  HANDLERS(OnClick)

  /// Shows whether anything is left to upgrade.
  void CheckBtnUpgrade();
  /// The same in words, for the first zone.
  void CheckUpgradeMachineAndIngredient();
  bool IsFullyUpgraded() const;
  /// The brightness of its pictures, from 0 to 1.
  void SetUpColor(float numColor);

  int resIndex = 1;

 private:
  void Start() override;

  std::vector<Ref<Node>> resElements;
  Ref<Node> btnUpgrade;
  Ref<Node> btnFullyUpgraded;
  Ref<Image> btnUprade;
  Ref<Label> txtBtnUprade;
  /// With upgrades left, and without.
  std::vector<Picture> sprBtnUprades;
  FIELDS(resIndex, resElements, btnUpgrade, btnFullyUpgraded, btnUprade, txtBtnUprade, sprBtnUprades)
};

}  // namespace pan
