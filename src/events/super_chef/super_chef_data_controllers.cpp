#include "events/super_chef/super_chef_data_controllers.h"

#include "core/remote/firebase_service_controller.h"
#include "events/reward_table.h"

namespace pan {
namespace {

using Content = FirebaseServiceController;

/// A short or long list pays what it has and fits, so only a table without lists is of no use.
bool HasLists(const std::vector<ItemSuperChefList>& lists) { return !lists.empty(); }

}  // namespace

void SuperChefDataController::LoadDefaultSuperChefData() { LoadSettings(Content::GetSuperChefData()); }

bool SuperChefDataController::HasRewards() const {
  return !ItemSuperChefDataController::instance->itemSuperChefDefaults.empty();
}

void ItemSuperChefDataController::LoadDefaultItemSuperChefData() {
  itemSuperChefDefaults =
      ReadRewardTable<ItemSuperChefList>(Content::GetItemSuperChefData(), "itemSuperChefDefaults", HasLists);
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
