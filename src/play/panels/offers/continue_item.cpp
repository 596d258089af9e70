/*
 * Holds a constant table of the items that keep a lost level going, each with a full effect and
 * one for after a video. Of and Exists look an item up by its id. Apply runs the chosen effect on
 * the current game, which must exist, and then reports the item as used.
 */
#include "play/panels/offers/continue_item.h"

#include <algorithm>
#include <array>

#include "core/content/item_ids.h"
#include "play/level/game_controller.h"
#include "play/level/level_reports.h"

namespace pan {
namespace {

constexpr ContinueItem::Effect kSecondChance{"gp_item_second_chance",
                                             [](GameController& game) { game.OnClickSecondChance(); }};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. Extra time, for example, gives 20 seconds in full but 10 after a video.
constexpr std::array kItems{
    ContinueItem{.id = ItemId::kExtraCustomers,
                 .full = {"gp_item_add3cus", [](GameController& game) { game.OnClickAddCustomer(3); }},
                 .afterVideo = {"gp_item_add1cus", [](GameController& game) { game.OnClickAdd1Customer(1); }},
                 .reasonKey = "reason_item_add3cus"},
    ContinueItem{.id = ItemId::kExtraTime,
                 .full = {"gp_item_add20sec", [](GameController& game) { game.OnClickAddSeconds(20); }},
                 .afterVideo = {"gp_item_add10sec", [](GameController& game) { game.OnClickAddSeconds(10); }},
                 .reasonKey = "reason_item_add20sec"},
    ContinueItem{.id = ItemId::kSecondChance, .full = kSecondChance, .afterVideo = kSecondChance},
};

std::string_view BrokenRuleKey(StageRule rule) {
  switch (rule) {
    case StageRule::NoBurn: return "reason_item_burn";
    case StageRule::NoThrow: return "reason_item_threw";
    // Any other rule, None included, gets this text.
    default: return "reason_item_cusleft";
  }
}

}  // namespace

const ContinueItem& ContinueItem::Of(int itemId) {
  // This check makes the lookup below valid: for an unknown id, find would return the end, which
  // must not be dereferenced.
  if (!Exists(itemId)) throw Error("item {} does not continue a level", itemId);
  return *std::ranges::find(kItems, itemId, &ContinueItem::id);
}

bool ContinueItem::Exists(int itemId) { return std::ranges::count(kItems, itemId, &ContinueItem::id) > 0; }

Text ContinueItem::Reason() const {
  return Tr(reasonKey.empty() ? BrokenRuleKey(GameController::instance->stage.rule) : reasonKey);
}

void ContinueItem::Apply(const Effect& effect) const {
  GameController& game = *GameController::instance;
  effect.apply(game);
  level_reports::ItemUsed(game.stage, id);
}

Picture ItemIcon(int itemId) { return Picture(fmt::format("kit/items:{}", itemId)); }

}  // namespace pan
