/// The content of the super-chef event, a leaderboard on which every dish served is a point.
#pragma once

#include <string>
#include <vector>

#include "core/keeper.h"
#include "engine/data/preferences.h"
#include "events/live_event.h"

namespace pan {

namespace prefs {
/// 1 once the main menu has introduced the event, and 1 once the player's time in it is over.
inline const IntPref kHasShowSuperChef{"HasShowSuperChef"};
inline const IntPref kSuperChefDone{"spc_done_event"};
/// 1 once the closing reward has been paid.
inline const IntPref kIsCollelctDoneEventSuperChef{"IsCollelctDoneEventSuperChef"};
}  // namespace prefs

class SuperChefDataController final : public Keeper<SuperChefDataController>, public LiveEvent {
 public:
  void LoadDefaultSuperChefData();
  bool GetActiveEvent() const override { return LiveEvent::GetActiveEvent() && prefs::kSuperChefDone.Get() == 0; }

 private:
  bool HasRewards() const override;
};

struct ItemSuperChefList {
  std::vector<NamedReward> itemsList;

  FIELDS(itemsList)
};

/// The rewards by final place: a list each for the first five, one for places up to the 50th, and one for the rest.
class ItemSuperChefDataController final : public Keeper<ItemSuperChefDataController> {
 public:
  /// Empty when the content is incomplete.
  std::vector<ItemSuperChefList> itemSuperChefDefaults;

  void LoadDefaultItemSuperChefData();
  /// Null when there is no such list.
  const ItemSuperChefList* GetItemSuperChefData(int itemID) const;
};

/// Given names ("ten") and family names ("ho").
struct ListNameControllerDefault {
  std::vector<std::string> ten;
  std::vector<std::string> ho;

  FIELDS(ten, ho)
};

struct ListNameControllerDefaults {
  std::vector<ListNameControllerDefault> items;

  FIELDS(items)
};

/// The names from which rivals are made up.
class ListNameController final : public Keeper<ListNameController> {
 public:
  ListNameControllerDefaults listNameControllerDefaults;

  void LoadDefaultListNameController();
  /// Null when there is no such entry.
  const ListNameControllerDefault* GetListNameController(int itemID) const;
};

}  // namespace pan
