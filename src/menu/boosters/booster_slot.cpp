/*
 * Keeps a booster slot's stock on display, leads an empty slot to the shop, and gives the
 * tutorials on buying and equipping. A subclass reads the stock into quatity and calls Present,
 * which offers a due tutorial and starts the display routine, or calls ShowLocked, which stops it.
 * A tap on a tutorial comes back through OnClickThroughTutorial and takes either the shop path or
 * the subclass's OnClick. Completed tutorials are recorded in the list held by DataController, and
 * equipped boosters in LevelDataController.
 */
#include "menu/boosters/booster_slot.h"

#include "core/audio/audio_controller.h"
#include "core/find_in.h"
#include "core/notices/tooltip_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/data/preferences.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "menu/home/main_menu_controller.h"
#include "platform/analytics.h"
#include "shop/shop_controller.h"
#include "tutorial/menus/item_tutorials.h"
#include "tutorial/menus/menu_tutorial.h"
#include "tutorial/tutorial_ids.h"

namespace pan {
namespace {

// Real seconds between two readings of the stock, so purchases and rewards appear without anyone
// notifying the slot.
constexpr double kDisplayInterval = 0.1;

std::vector<int>& CompletedTutorials() { return DataController::instance->GetTutorialData(); }

void LogTutorial(const char* kind, int itemId) {
  Analytics::Get().LogEvent("tut_boost_level_select", {{kind, int64_t{itemId}}});
}

void CountAsPopup() {
  if (const auto menu = FindComponent<MainMenuController>()) menu->tabIndex = MenuTab::kPopup;
}

}  // namespace

REGISTER_COMPONENT(BoosterSlot, Component);

bool BoosterSlot::IsUnlocked() const { return DataController::instance->IsItemUnlocked(itemId); }
bool BoosterSlot::IsEquipped() const { return LevelDataController::instance->CheckItemActive(itemId); }
int BoosterSlot::Stock() const { return DataController::instance->GetItemQuantity(itemId); }
bool BoosterSlot::IsEquipTutorialDue() const { return !IsTutorialDone(TutorialId::BoosterEquip(itemId)); }

// The running display routine is stopped first, so repeated refreshes leave one loop and not
// several.
void BoosterSlot::Present() {
  GiveDueTutorial();
  display.Stop();
  display = StartRoutine(KeepStockOnDisplay());
}

Routine BoosterSlot::KeepStockOnDisplay() {
  while (true) {
    ShowStock();
    co_await WaitReal(kDisplayInterval);
  }
}

void BoosterSlot::ShowStock() {
  const int stock = Stock();
  // An empty slot shows "+" in place of a number, together with the plus icon.
  itemCount->SetText(stock > 0 ? std::to_string(stock) : "+");
  plusIcon->SetActive(stock <= 0);
  recommendTag->SetActive(LevelDataController::instance->GetRecommendItemId() == itemId);
}

void BoosterSlot::ShowLocked() {
  display.Stop();
  plusIcon->SetActive(false);
  recommendTag->SetActive(false);
  itemCount->node.Parent()->SetActive(false);
}

// Buying is taught before equipping. With that lesson done and quatity at 0, no guide opens; with
// 1 or more, the equip guide follows if it is still due.
void BoosterSlot::GiveDueTutorial() {
  const bool knowsBuying = IsTutorialDone(TutorialId::BoosterBuy(itemId));
  if (quatity > 0 && knowsBuying) {
    if (IsEquipTutorialDue()) ShowEquipTutorial();
  } else if (!knowsBuying) {
    ShowBuyTutorial();
  }
}

void BoosterSlot::ShowBuyTutorial() {
  // With some in stock, an ordinary tap would equip one.
  const bool leadsToShop = quatity > 0;
  // The ids are captured by value, so recording does not need the slot to be alive. Item 7 would
  // record 8 for the buying guide, while the equip guide records 7 itself.
  if (!OpenTutorial("ItemSelectTutorialBuy", [item = itemId, id = BuyTutorialId()] {
        LogTutorial("buy", item);
        AddOnce(CompletedTutorials(), id);
      })) {
    return;
  }
  // Set only once the guide has opened. After a refusal the flag keeps its value, since the guide
  // that stands may be this slot's own.
  tutorialLeadsToShop = leadsToShop;
}

void BoosterSlot::ShowEquipTutorial() {
  if (!OpenTutorial("ItemSelectTutorialPanel", [item = itemId] {
        LogTutorial("equip", item);
        AddOnce(CompletedTutorials(), item);
      })) {
    return;
  }
  tutorialLeadsToShop = false;
}

// The slots of a card fall due together: one guide at a time, and the others wait for the card's next showing.
bool BoosterSlot::OpenTutorial(const char* overlay, std::function<void()> record) {
  if (FindComponent<MenuTutorial>()) return false;
  const Ref<MenuTutorial> tutorial = ItemSelectTutorialPanel::Spawn(
      Template(overlay),
      [self = Ref(this)] {
        // The guide may outlive the slot, so its callbacks hold a Ref and test it before use.
        if (self) self->OnClickThroughTutorial();
      },
      [self = Ref(this)] { return self ? Ref(self->node) : Ref<Node>(); }, std::move(record));
  return static_cast<bool>(tutorial);
}

void BoosterSlot::OnClickThroughTutorial() {
  if (tutorialLeadsToShop) {
    OnClickTut();
  } else {
    OnClick();
  }
}

void BoosterSlot::OnClickTut() {
  // A bound onClickBuy takes precedence over opening the shop directly. If neither way works, the
  // slot refuses with a message and leaves the shop's close handler and the menu tab alone.
  if (onClickBuy.HasListeners()) {
    onClickBuy.Emit();
  } else if (!OpenShop(ShopTab::Items)) {
    return Refuse(Tr("select_none_left"));
  }
  // Once the player is back from the shop, the slot shows how to equip what was bought. A player who left it without
  // buying meets that guide with the first one in stock, and the shop is an ordinary one again.
  if (IsEquipTutorialDue() && ShopController::instance) {
    ShopController::instance->onShopClose = [self = Ref(this)] {
      if (!self) return;
      // The stock is read afresh, because quatity still holds the count from before the shop.
      if (self->Stock() > 0) {
        self->ShowEquipTutorial();
      } else if (ShopController::instance) {
        ShopController::instance->isTut = false;
      }
    };
  }
  CountAsPopup();
}

void BoosterSlot::ShowUnlockMessage() { Refuse(DataController::instance->GetItemUnlockMessage(itemId)); }

void BoosterSlot::Refuse(Text reason) {
  AudioController::instance->PlaySfx(Sound("ui/deny"));
  node.Require<TooltipController>().InitWithMessage(std::move(reason));
}

}  // namespace pan
