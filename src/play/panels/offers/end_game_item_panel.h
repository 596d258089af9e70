#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

/// Chooses the popup through which a level that is about to be lost offers a continue item.
class EndGameItemPanel final : public Component {
 public:
  /// The first time the item is a gift. After that comes a video while one is allowed, then the stock, then rubies.
  void Init(int itemId);
  void UseItem(int itemId);
  void SpawnBuyOrWatchAdsClaimItemPanel(int itemId);
  void SpawnBuyItemPanel(int itemId);

 private:
  std::string adsName;
  Template freeItemPrefab;
  Template useItemPanelPrefab;
  Template buyOrWatchPanelPrefab;
  Template buyItemPanelPrefab;
  FIELDS(adsName, freeItemPrefab, useItemPanelPrefab, buyOrWatchPanelPrefab, buyItemPanelPrefab)
};

}  // namespace pan
