/*
 * Draws one cell of the track and knows what that cell pays. Init passes the id and quantity to
 * GetIndexSprite, which picks the picture and also stores the pair that Reward later turns into an
 * offer. Reward therefore depends on an earlier Init.
 */
#include "services/rewards/ads_reward_btn_controller.h"

#include "core/rewards/reward_panel_controller.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"

namespace pan {
namespace {

/// In the order of `rewardSprites`.
constexpr std::array kRewardIds{RewardId::kGold,         RewardId::kRuby,      RewardId::kUnlimitedEnergy,
                                ItemId::kIceCream,       ItemId::kPudding,     ItemId::kAntiOvercook,
                                ItemId::kDoubleGold,     ItemId::kInstantCook, ItemId::kAutoServe,
                                ItemId::kExtraCustomers, ItemId::kExtraTime,   ItemId::kSecondChance};
constexpr int kGoldForUnknownId = 100;

}  // namespace

REGISTER_COMPONENT(AdsRewardBtnController, Component);

void AdsRewardBtnController::Init(int id, int quantity, bool canClaim) {
  // This call has to come first: it sets itemQuantity, which the label below shows and which may
  // differ from the quantity passed in.
  rewardImage->picture = rewardSprites.at(GetIndexSprite(id, quantity));
  tick->SetActive(canClaim);
  itemQuantityText->node.SetActive(!canClaim);
  itemQuantityText->SetText(itemQuantity);
}

bool AdsRewardBtnController::HasPictureFor(int id) { return std::ranges::find(kRewardIds, id) != kRewardIds.end(); }

int AdsRewardBtnController::GetIndexSprite(int id, int quantity) {
  const auto known = std::ranges::find(kRewardIds, id);
  // An unknown id with quantity 5 becomes 100 gold and index 0. The second call finds gold in the
  // list, so it goes no deeper.
  if (known == kRewardIds.end()) return GetIndexSprite(RewardId::kGold, kGoldForUnknownId);
  itemId = id;
  itemQuantity = quantity;
  return static_cast<int>(known - kRewardIds.begin());
}

RewardOffer AdsRewardBtnController::Reward() const {
  RewardOffer offer;
  if (itemId == RewardId::kGold) {
    offer.goldAmount = itemQuantity;
  } else if (itemId == RewardId::kRuby) {
    offer.rubyAmount = itemQuantity;
  } else if (itemId == RewardId::kUnlimitedEnergy) {
    offer.unlimitEnergyTime = itemQuantity;
  } else if (itemQuantity != 0) {
    offer.itemIds = {itemId};
    offer.itemAmounts = {itemQuantity};
  }
  return offer;
}

}  // namespace pan
