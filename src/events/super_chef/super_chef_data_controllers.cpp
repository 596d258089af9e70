#include "events/super_chef/super_chef_data_controllers.h"

#include "core/remote/firebase_service_controller.h"
#include "events/reward_table.h"

namespace pan {
namespace {

using Content = FirebaseServiceController;

/// How many entries of each list are paid as items.
constexpr std::array kItemsPaid{3, 2, 2, 1, 1, 0, 0};
/// The cells of a row's tooltip.
constexpr int kMostRewards = 4;

bool CoversEveryPlace(const std::vector<ItemSuperChefList>& lists) {
  return lists.size() >= kItemsPaid.size() &&
         std::equal(kItemsPaid.begin(), kItemsPaid.end(), lists.begin(), [](int paid, const ItemSuperChefList& list) {
           return std::ssize(list.itemsList) >= paid && std::ssize(list.itemsList) <= kMostRewards;
         });
}

}  // namespace

void SuperChefDataController::LoadDefaultSuperChefData() { LoadSettings(Content::GetSuperChefData()); }

bool SuperChefDataController::HasRewards() const {
  return !ItemSuperChefDataController::instance->itemSuperChefDefaults.empty();
}

void ItemSuperChefDataController::LoadDefaultItemSuperChefData() {
  itemSuperChefDefaults =
      ReadRewardTable<ItemSuperChefList>(Content::GetItemSuperChefData(), "itemSuperChefDefaults", CoversEveryPlace);
}

const ItemSuperChefList* ItemSuperChefDataController::GetItemSuperChefData(int itemID) const {
  return EntryAt(itemSuperChefDefaults, itemID);
}

void ListNameController::LoadDefaultListNameController() {
  listNameControllerDefaults = Content::GetItemNameData().Parse<ListNameControllerDefaults>();
}

const ListNameControllerDefault* ListNameController::GetListNameController(int itemID) const {
  return EntryAt(listNameControllerDefaults.items, itemID);
}

}  // namespace pan
