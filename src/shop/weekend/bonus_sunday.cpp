/*
 * Offers one group of packs chosen by the player's rank, and remembers bought items as a string of
 * ids that a new period clears. The panel ends a lapsed period before it spawns the packs, because
 * each pack reads that string in its own Start to see whether it is covered. A purchase adds its
 * id through the order's rules, while OnClickBuy shows the gain, covers the pack and closes the
 * panel.
 */
#include "shop/weekend/bonus_sunday.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_controller.h"
#include "core/player/data_controller.h"
#include "core/time/time_stamp.h"
#include "engine/data/preferences.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "menu/home/main_menu_controller.h"
#include "platform/purchase_button.h"
#include "shop/order_desk.h"
#include "shop/weekend/weekend_days.h"

namespace pan {
namespace {

/// The item ids of the period's purchases, joined by "_".
const StringPref kHasBoughtSunday{"has_bought_sunday"};

/// The opening slide stops this near its target, and moves at least this fast.
constexpr float kScrollSnap = 20;
constexpr float kScrollMinSpeed = 600;

Ref<MainMenuController> Menu() { return FindComponent<MainMenuController>(); }

}  // namespace

namespace bonus_sunday {

int GroupOf(int rank) { return rank <= 2 ? 0 : rank == 3 ? 1 : 2; }

bool IsItemBought(int itemId) {
  const std::string marks = kHasBoughtSunday.Get();
  size_t from = 0;
  while (from <= marks.size()) {
    // A failed find gives npos, which min turns into the length, so the last id is read too. For
    // "12_3", the ends are 2 and 4, the parts 12 and 3, and then from is 5 and the loop stops.
    // Whole ids are compared, so 1 does not match 12.
    const size_t to = std::min(marks.find('_', from), marks.size());
    const std::string part = marks.substr(from, to - from);
    if (!part.empty() && std::atoi(part.c_str()) == itemId) return true;
    from = to + 1;
  }
  return false;
}

void MarkItemBought(int itemId, SellerRules& rules) {
  const std::string marks = kHasBoughtSunday.Get();
  // Nothing is stored here: the order carries the whole new string. With "12" stored, item 3 makes
  // it "12_3".
  rules.strings[kHasBoughtSunday.Key()] = marks.empty() ? std::to_string(itemId) : marks + "_" + std::to_string(itemId);
}

void ResetIfPeriodOver() {
  // A reference, so that the assignment below moves the stamp in the game data itself.
  double& stamp = DataController::instance->GetGameData().bonusSundayTimeStamp;
  const double now = TimeStamp::LocalNow();
  if (now - stamp <= kSecondsPerDay) return;
  stamp = now;
  kHasBoughtSunday.Set("");
}

}  // namespace bonus_sunday

REGISTER_COMPONENT(BonusSundayPanelController, UIView);
REGISTER_COMPONENT(BonusSundayItemControler, Component);

void BonusSundayPanelController::OnStart() {
  StartRoutine(weekend_days::CountToMidnight(timeLeft));
  bonus_sunday::ResetIfPeriodOver();
  InitSalePackage();
  // Searched after InitSalePackage, so that a strip which comes with the spawned group is found.
  // Without one, nothing slides.
  contentRect = packGroup->GetInChildren<ScrollView>(Search::All);
  isScroll = contentRect != nullptr;
  // The strip opens at its far end and slides back to its first packs, so that the player sees that there are more.
  if (isScroll) {
    // Content 1500 wide in a view of 1000 starts at -500. Content narrower than the view gives a
    // positive number, which is capped to 0.
    const float farEnd = contentRect->node.Size().x - contentRect->Content().Size().x;
    contentRect->SetContentPosition({std::min(farEnd, 0.0f), contentRect->ContentPosition().y});
  }
}

void BonusSundayPanelController::InitSalePackage() {
  const auto group = static_cast<size_t>(bonus_sunday::GroupOf(DataController::instance->Rank()));
  salePacks.at(group).Instantiate(*packGroup);
  // A group with no target of its own slides to 0, whereas a missing template makes at() throw.
  targetScrollValue = group < targetScrollValues.size() ? targetScrollValues[group] : 0;
}

void BonusSundayPanelController::Update() {
  if (!isScroll || !contentRect) return;
  Vec2 position = contentRect->ContentPosition();
  const float d = static_cast<float>(targetScrollValue) - position.x;
  if (std::abs(d) <= kScrollSnap) {
    // Ends the writes to the position, which would otherwise pull against the player's own
    // scrolling.
    isScroll = false;
    return;
  }
  // The slide slows as it nears: 500 away it moves at 1000 a second, 200 away at the minimum of
  // 600. The step is capped at the distance left, so a long frame cannot overshoot.
  const float step = std::max(2 * std::abs(d), kScrollMinSpeed) * Time::Delta(Clock::Real);
  position.x += std::copysign(std::min(step, std::abs(d)), d);
  contentRect->SetContentPosition(position);
}

void BonusSundayPanelController::OnClose() {
  if (Ref<MainMenuController> menu = Menu()) menu->DislayDailyReward();
}

void BonusSundayItemControler::Start() {
  blur->SetActive(HasItemBought());
  OrderDesk::Sell(node, [this] {
    OrderGrant grant{.contents = {.rubies = rubyAmount, .itemIds = {itemId}, .itemAmounts = {itemQuantity}},
                     .rules = {.reportsRubies = rubyAmount > 0}};
    bonus_sunday::MarkItemBought(itemId, grant.rules);
    return grant;
  });
}

void BonusSundayItemControler::OnClickBuy() {
  if (Ref<MainMenuController> menu = Menu()) {
    if (rubyAmount > 0) menu->IncreaseGem(rubyIcon->WorldPosition(), rubyAmount);
    if (itemQuantity > 0) menu->IncreaseItem({});
  }
  AudioController::instance->PlaySfx(Sound("reward/ruby"));
  blur->SetActive(true);
  if (Ref<BonusSundayPanelController> panel = node.GetInParents<BonusSundayPanelController>()) {
    panel->CloseAfterPurchase();
  }
}

}  // namespace pan
