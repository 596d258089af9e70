#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace pan {

class Image;
class Label;

/// One reward's icon and amount. Its template is "RewardCell".
class RewardItemController final : public Component {
 public:
  void Init(int itemId, int quantity);

  /// The reward's place in `itemSprites`; 0 for gold and for whatever has none.
  static int GetItemIndex(int itemId);
  Picture IconOf(int itemId) const { return itemSprites.at(GetItemIndex(itemId)); }

 private:
  Ref<Image> itemImage;
  Ref<Label> itemQuantityTxt;
  std::vector<Picture> itemSprites;
  FIELDS(itemImage, itemQuantityTxt, itemSprites)
};

}  // namespace pan
