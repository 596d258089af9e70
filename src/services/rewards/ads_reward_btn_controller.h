#pragma once

#include <array>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace pan {

class Image;
class Label;
struct RewardOffer;

/// One cell of the watch-ads track.
class AdsRewardBtnController final : public Component {
 public:
  /// `canClaim` marks the cell as paid.
  void Init(int itemId, int quantity, bool canClaim);
  /// Also settles what the cell pays: 100 gold for an id that the track has no picture for.
  int GetIndexSprite(int itemId, int quantity);
  /// What the cell pays, for the reward popup.
  RewardOffer Reward() const;
  /// Whether the track has a picture for the id, and so pays it as it is.
  static bool HasPictureFor(int itemId);

 private:
  int itemId = 0;
  int itemQuantity = 0;

  Ref<Image> rewardImage;
  std::array<Picture, 12> rewardSprites;
  Ref<Node> tick;
  Ref<Label> itemQuantityText;
  FIELDS(rewardImage, rewardSprites, tick, itemQuantityText)
};

}  // namespace pan
