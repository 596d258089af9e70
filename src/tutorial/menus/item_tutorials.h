/// The guides that lead to a booster or an item: the booster slots' buy and equip guides, and the shop's free claim.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class MenuTutorial;

/// A booster slot's guide. While one runs, the shop is in its tutorial mode and offers no free rubies on closing;
/// the guide whose overlay says `typeTut` 1 ends that mode with its tap.
class ItemSelectTutorialPanel final : public Component {
 public:
  /// Opens `overlay` on the menu's camera canvas over the slot that `target` gives; its tap runs `onClickCallback`,
  /// the slot's own tap, and `record` runs as it first shows. None where there is no menu.
  static Ref<MenuTutorial> Spawn(const Template& overlay, std::function<void()> onClickCallback,
                                 std::function<Ref<Node>()> target, std::function<void()> record = {});

  /// 1 on the guide that ends the shop's tutorial mode.
  int typeTut = 0;
  FIELDS(typeTut)
};

/// The shop's guide to an item's one free claim, over its row: the tap buys the free bundle. It has no id, since the
/// used claim ends it.
class FreeItemTutorialPanel final {
 public:
  /// `onClickCallback` is the row's buy; the claim is then marked used, for an item other than 0.
  static Ref<MenuTutorial> Spawn(int itemId, Node& parent, std::function<void()> onClickCallback, Node& row);
};

}  // namespace pan
