/*
 * Runs an offer of three packs whose discounts are drawn by chance and kept in preferences. On
 * opening, the panel first resets a lapsed period, then shows the packs if a full draw is stored
 * and the closed boxes if not. Unboxing and the paid redraw both store new ratios, after which
 * InitSalePackage reads them back and spawns the template that matches each. A purchase sets its
 * pack's flag through the order, and any such flag bars further redraws.
 */
#include "shop/weekend/special_weekend.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/audio/audio_controller.h"
#include "core/player/data_controller.h"
#include "core/time/time_stamp.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/data/localization.h"
#include "engine/data/preferences.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "menu/home/main_menu_controller.h"
#include "platform/purchase_button.h"
#include "progression/energy/energy_controller.h"
#include "services/analytics/api_controller.h"
#include "shop/order_desk.h"
#include "shop/shop_controller.h"
#include "shop/weekend/weekend_days.h"

namespace pan {
namespace {

const IntPref kUnbox{"unbox_special_weekend"};
const IntPref kResetPackAmount{"reset_pack_amount", 1};
// The key is built from the pack's index, such as "sw_ratio_2". These keys name saved values, so a
// changed format would lose draws already stored.
IntPref RatioPref(int pack) { return IntPref(fmt::format("sw_ratio_{}", pack)); }
IntPref BoughtPref(int pack) { return IntPref(fmt::format("has_bought_sw_{}", pack)); }

constexpr int kResetPricePerStep = 5;
// Redraws cost 5, 10 and 15 rubies, then 20 for the fourth and every later one in the period.
constexpr int kMaxResetAmount = 4;
constexpr int kTemplatesPerPack = 4;
constexpr double kBoxGap = 0.2;
constexpr double kRevealDelay = 0.5;
constexpr char kOpenClip[] = "click_open";

Ref<MainMenuController> Menu() { return FindComponent<MainMenuController>(); }

}  // namespace

namespace special_weekend {

// Ranks outside the range fall to its nearest end: 7 becomes 5, and 5 / 2 is 2.
int SetOf(int rank) { return std::clamp(rank, 0, 5) / 2; }

// Pack 1 at 50 gives 4 + 5 - 3 = 6, and pack 2 at 60 gives 11, the last of twelve. An undrawn
// ratio of 0 would give -3 for pack 0, so packs are spawned only once ratios are drawn.
int TemplateIndex(int pack, int ratio) { return pack * kTemplatesPerPack + ratio / 10 - 3; }

// Over rolls of 0 to 99 the chances are 41 % for 30, 40 % for 40, 10 % for 50 and 9 % for 60.
int RatioOfRoll(int roll) { return roll <= 40 ? 30 : roll <= 80 ? 40 : roll <= 90 ? 50 : 60; }

int Ratio(int pack) { return RatioPref(pack).Get(); }

bool IsUnboxed() {
  // The flag alone is not enough: if a ratio is missing or has no template, the boxes show again
  // and the player can make a new draw.
  if (kUnbox.Get() != 1) return false;
  for (int pack = 0; pack < kPacks; ++pack) {
    const int ratio = Ratio(pack);
    if (ratio != 30 && ratio != 40 && ratio != 50 && ratio != 60) return false;
  }
  return true;
}

bool IsBought(int pack) { return BoughtPref(pack).Get() == 1; }

bool HasBoughtAny() {
  for (int pack = 0; pack < kPacks; ++pack) {
    if (IsBought(pack)) return true;
  }
  return false;
}

// A stored value out of range is pulled back, so that the price cannot fall below 5 or rise above
// 20.
int ResetAmount() { return std::clamp(kResetPackAmount.Get(), 1, kMaxResetAmount); }

void ResetIfPeriodOver() {
  double& stamp = DataController::instance->GetGameData().specialWeekendTimeStamp;
  const double now = TimeStamp::LocalNow();
  // After a reset on Saturday at 10:00, an opening on Sunday at 9:00 keeps the draw, but one at
  // 11:00 is 90000 seconds later and starts a new period.
  if (now - stamp <= kSecondsPerDay) return;
  stamp = now;
  kUnbox.Set(0);
  kResetPackAmount.Set(1);
  for (int pack = 0; pack < kPacks; ++pack) {
    RatioPref(pack).Set(0);
    BoughtPref(pack).Set(0);
  }
}

}  // namespace special_weekend

REGISTER_COMPONENT(SpecialWeekendPanelController, UIView);
REGISTER_COMPONENT(SpecialWeekendItemController, Component);

void SpecialWeekendPanelController::OnStart() {
  StartRoutine(weekend_days::CountToMidnight(timeLeft));
  special_weekend::ResetIfPeriodOver();
  // Must follow the reset, which may have just set the stored ratios to 0.
  GetSaleOffRatioData();
  packList.clear();
  const bool isUnboxed = special_weekend::IsUnboxed();
  saleLayer->SetActive(isUnboxed);
  unBoxLayer->SetActive(!isUnboxed);
  ShowResetPrice();
  DataController::instance->SaveData(true);
  if (isUnboxed) {
    InitSalePackage();
  } else {
    // The boxes rest closed, at the start of their opening.
    for (const Ref<Animator>& box : unBoxLayer->GetAllInChildren<Animator>()) {
      if (box->HasClip(kOpenClip)) box->Freeze(kOpenClip, 0);
    }
  }
}

void SpecialWeekendPanelController::ShowResetPrice() {
  // The button goes away with its price under the same condition that makes OnClickReset refuse.
  resetAmountTxt->node.Parent()->SetActive(!special_weekend::HasBoughtAny());
  resetAmountTxt->SetText(kResetPricePerStep * special_weekend::ResetAmount());
}

void SpecialWeekendPanelController::GetSaleOffRatioData() {
  maxSaleOffValue = 0;
  for (int pack = 0; pack < special_weekend::kPacks; ++pack) {
    ratios[pack] = special_weekend::Ratio(pack);
    maxSaleOffValue = std::max(maxSaleOffValue, ratios[pack]);
  }
}

void SpecialWeekendPanelController::GetRandomSaleOffRatio(int index) {
  ratios[index] = special_weekend::RatioOfRoll(Random::Game().Int(0, 100));
  // The stored value is the one that counts, as InitSalePackage reads the ratios again before it
  // spawns.
  RatioPref(index).Set(ratios[index]);
}

void SpecialWeekendPanelController::InitSalePackage() {
  // Also brings the maximum up to date, by which SpawnPackage picks the tags.
  GetSaleOffRatioData();
  switch (special_weekend::SetOf(DataController::instance->Rank())) {
    case 0: SpawnPackage(SalePacks1); break;
    case 1: SpawnPackage(SalePacks2); break;
    default: SpawnPackage(SalePacks3); break;
  }
}

void SpecialWeekendPanelController::SpawnPackage(const std::vector<Template>& salePacks) {
  for (int pack = 0; pack < special_weekend::kPacks; ++pack) {
    const Ref<Node> copy = salePacks.at(special_weekend::TemplateIndex(pack, ratios[pack])).Instantiate(*packGroup);
    // The list stays in pack order, unlike the row on screen, so OnClickReset can use the pack's
    // index.
    packList.push_back(copy);
    // Packs that tie for the largest discount all get its tag: with 40, 40 and 30, the first two
    // do.
    copy->Require<SpecialWeekendItemController>().Init(pack, special_weekend::IsBought(pack),
                                                       ratios[pack] == maxSaleOffValue);
    // Each goes first, so that the row reads 2, 1, 0.
    copy->SetSiblingIndex(0);
  }
}

void SpecialWeekendPanelController::OnClickUnLockPackage() {
  // True as soon as the draw below is stored, so a second tap during the animation does not draw
  // again.
  if (special_weekend::IsUnboxed()) return;
  kUnbox.Set(1);
  for (int pack = 0; pack < special_weekend::kPacks; ++pack) GetRandomSaleOffRatio(pack);
  // Drawn and saved before the boxes open, so a game ended during the animation finds the same
  // discounts next time.
  DataController::instance->SaveData(true);
  StartRoutine(DelayUnbox());
}

Routine SpecialWeekendPanelController::DelayUnbox() {
  for (const Ref<Animator>& box : unBoxLayer->GetAllInChildren<Animator>()) {
    if (!box->HasClip(kOpenClip)) continue;
    box->Play(kOpenClip);
    // Boxes open one after another. Three of them take 0.6 seconds, and with the pause below the
    // packs appear after 1.1.
    co_await WaitReal(kBoxGap);
  }
  co_await WaitReal(kRevealDelay);
  unBoxLayer->SetActive(false);
  saleLayer->SetActive(true);
  InitSalePackage();
}

void SpecialWeekendPanelController::OnClickReset() {
  // A redraw replaces packs on show; while they are boxed or being unboxed there is nothing to replace.
  if (!saleLayer->IsActive() || packList.size() != special_weekend::kPacks) return;
  if (special_weekend::HasBoughtAny() || !resetGuard.Accept()) return;
  DataController& data = *DataController::instance;
  const int cost = kResetPricePerStep * special_weekend::ResetAmount();
  // Too few rubies lead to the shop's ruby tab, with nothing spent and the present packs kept.
  if (data.Ruby() < cost) {
    OpenShop(ShopTab::Rubies);
    return;
  }
  data.AddRuby(-cost);
  for (int pack = 0; pack < special_weekend::kPacks; ++pack) {
    GetRandomSaleOffRatio(pack);
    if (packList[pack]) packList[pack]->Destroy();
  }
  // Raised before ShowResetPrice, so that the button names the price of the next redraw.
  kResetPackAmount.Set(std::min(special_weekend::ResetAmount() + 1, kMaxResetAmount));
  ShowResetPrice();
  // SpawnPackage appends, so without this the list would grow to six and the size test above would
  // refuse the next redraw.
  packList.clear();
  InitSalePackage();
  data.SaveData(true);
}

void SpecialWeekendPanelController::OnClose() {
  if (Ref<MainMenuController> menu = Menu()) menu->DislayDailyReward();
}

void SpecialWeekendItemController::Init(int index, bool hasBought, bool isMaxSaleOff) {
  // The order's callback reads this index to name the bought flag, so it is set before the pack
  // goes on sale.
  packIndex = index;
  blur->SetActive(hasBought);
  saleTagImage->picture = saleTagSprites.at(isMaxSaleOff ? 0 : 1);
  energyText->node.Parent()->SetActive(unlimitedEnergyTime > 0);
  energyText->SetText(Tr("special_weekend_minutes", unlimitedEnergyTime));
  OrderDesk::Sell(node, [this] {
    return OrderGrant{.contents = {.rubies = rubyAmount,
                                   .gold = goldAmount,
                                   .unlimitedMinutes = unlimitedEnergyTime,
                                   .itemIds = itemIds,
                                   .itemAmounts = itemAmounts},
                      .rules = {.boughtFlags = {BoughtPref(packIndex).Key()}}};
  });
}

// Shows the gains, covers the pack and closes the panel last, which leads through OnClose to the
// menu's daily reward. The menu, the energy controller and the panel may each be absent, and then
// only their part is left out.
void SpecialWeekendItemController::OnClickBuy() {
  const Vec2 from = node.WorldPosition();
  if (Ref<MainMenuController> menu = Menu()) {
    menu->IncreaseGem(from, rubyAmount);
    if (goldAmount > 0) menu->IncreaseCoin(from, goldAmount);
    if (!itemIds.empty()) menu->IncreaseItem(from);
  }
  if (goldAmount > 0) APIController::instance->LogEventEarnGold(goldAmount, "buy_IAP");
  if (unlimitedEnergyTime > 0) {
    if (Ref<EnergyController> energy = FindComponent<EnergyController>()) energy->PlayUnlimitedEnergyEffect();
  }
  AudioController::instance->PlaySfx(Sound("reward/ruby"));
  blur->SetActive(true);
  if (Ref<SpecialWeekendPanelController> panel = node.GetInParents<SpecialWeekendPanelController>()) {
    panel->CloseAfterPurchase();
  }
}

}  // namespace pan
