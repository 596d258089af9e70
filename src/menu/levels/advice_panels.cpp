// The two popups that `LevelSelectHelper` opens.
#include "core/panels/ui_view.h"
#include "core/player/level_data_controller.h"
#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "menu/boosters/item_btn_controller.h"
#include "menu/detail/detail_panel_controller.h"
#include "menu/levels/level_select_helper.h"
#include "menu/levels/level_selector_controller.h"

namespace pan {

/// Advice that the player may pass over, and play at once.
class AdvicePanel : public UIView {
 public:
  AdvicePanel() : UIView({.closeDelay = 0.2, .clock = Clock::Game}) {}

  void OnClickContinue() {
    if (Close()) FindComponent<LevelSelectorController>()->OnClickPlay();
  }
  HANDLERS(OnClickContinue)
};

/// Advises the booster that suits the level.
class ItemHelperController final : public AdvicePanel {
 public:
  /// Leaves Play to the player.
  void OnClickEquipAndContinue() {
    // A tap on the slot of a booster that is equipped already would take it off.
    if (!Close() || LevelDataController::instance->CheckItemActive(itemId)) return;
    for (const auto& slot : FindComponents<ItemBtnController>()) {
      if (slot->ItemId() == itemId) return slot->OnClick();
    }
  }
  HANDLERS(OnClickEquipAndContinue)

 private:
  void OnStart() override {
    itemId = LevelDataController::instance->GetRecommendItemId();
    itemImage->picture = itemIcons.at(itemId == ItemId::kDoubleGold ? 1 : 0);
  }

  /// Anti-overcook and double gold.
  std::vector<Picture> itemIcons;
  Ref<Image> itemImage;
  FIELDS(itemIcons, itemImage)

  int itemId = 0;
};

/// Advises an upgrade that the player can afford.
class UpgradeHelperController final : public AdvicePanel {
 public:
  void OnClickUpgrade() {
    if (!Close()) return;
    const auto detailPanel = FindComponent<DetailPanelController>();
    if (LevelSelectHelper::CanUpgradeMachine()) {
      detailPanel->OnClickMachineUpgrade();
    } else {
      detailPanel->OnClickIngredientUpgrade();
    }
  }
  HANDLERS(OnClickUpgrade)
};

REGISTER_COMPONENT(AdvicePanel, UIView);
REGISTER_COMPONENT(ItemHelperController, AdvicePanel);
REGISTER_COMPONENT(UpgradeHelperController, AdvicePanel);

}  // namespace pan
