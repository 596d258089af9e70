/*
 * Shows a reward by looking up its id in a fixed table of places in `itemSprites`. `Init` goes
 * through `IconOf`, which throws if the list is too short for the place found.
 */
#include "core/rewards/reward_item_controller.h"

#include <map>

#include "core/content/item_ids.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"

namespace pan {
namespace {

// The highest place is 26, so `itemSprites` needs at least 27 pictures, in the order of these
// places and not of the ids.
const std::map<int, int> kIconSlots{
    {RewardId::kRuby, 1},
    {RewardId::kUnlimitedEnergy, 2},
    {ItemId::kIceCream, 3},
    {ItemId::kPudding, 4},
    {ItemId::kAntiOvercook, 5},
    {ItemId::kDoubleGold, 6},
    {ItemId::kInstantCook, 7},
    {ItemId::kAutoServe, 8},
    {ItemId::kExtraCustomers, 9},
    {ItemId::kExtraTime, 10},
    {ItemId::kSecondChance, 11},
    {RewardId::kEnergyMaximum, 19},
    {RewardId::kEventPassSkin, 18},
    {RewardId::kEasterSkin, 25},
    {RewardId::kChristmasSkin, 26},
    // Borders.
    {4, 12},
    {5, 13},
    {6, 14},
    {7, 15},
    {8, 16},
    {9, 20},
    {10, 24},
    // Avatars.
    {40, 17},
    {50, 21},
    {60, 22},
    {70, 23},
};

}  // namespace

REGISTER_COMPONENT(RewardItemController, Component);

void RewardItemController::Init(int itemId, int quantity) {
  itemImage->picture = IconOf(itemId);
  itemQuantityTxt->text = fmt::format("x{}", quantity);
}

// Id 60 gives 22; an id that is not listed gives 0.
int RewardItemController::GetItemIndex(int itemId) { return kIconSlots.contains(itemId) ? kIconSlots.at(itemId) : 0; }

}  // namespace pan
