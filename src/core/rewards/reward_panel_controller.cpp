#include "core/rewards/reward_panel_controller.h"

#include "core/content/item_ids.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/prefs.h"
#include "core/rewards/reward_flight.h"
#include "core/rewards/reward_item_controller.h"
#include "core/rewards/reward_promises.h"
#include "core/saturating.h"
#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/api_controller.h"

namespace pan {
namespace {

constexpr size_t kMostInOneRow = 3;
constexpr int kMostFlyingIcons = 5;
constexpr double kDoublingDelay = 0.1;

MenuSignals& Menu() { return UIController::instance->menu; }

}  // namespace

REGISTER_COMPONENT(RewardPanelController, UIView);

void RewardPanelController::Awake() {
  instance = this;
  body = rewardPanel;
}

// Whoever opened the popup has marked the reward as given, so it would never be offered again. A kill leaves the
// promise for the next launch to pay instead.
void RewardPanelController::OnApplicationQuit() {
  if (!canClaimReward && promised.empty()) return;
  multiple = 1;
  for (const int promise : std::exchange(promised, {})) {
    for (const Items entry : RewardPromises::Take(promise)) Grant(entry);
  }
  if (canClaimReward) GrantAll();
  DataController::instance->FlushSave();
}

void RewardPanelController::Promise(const RewardOffer& offer) {
  promised.push_back(RewardPromises::Make(EntriesOf(offer)));
}

void RewardPanelController::Init(RewardOffer offer) {
  if (canClaimReward) GrantAll();
  // The offer is what was promised: from here on, this opening's own promise stands for it.
  for (const int promise : std::exchange(promised, {})) RewardPromises::Take(promise);
  node.BringToFront();
  multiple = 1;
  canClaimReward = true;
  Menu().rewardsShown.Emit();
  if (offer.closeCallBack) claimCallbacks.push_back(std::move(offer.closeCallBack));

  tmpItemIds = EntriesOf(offer);
  // A reward marked as given by `onGranted` is marked with its pay, so a kill leaves it to be offered again; any other
  // was marked by whoever opened the popup, and is owed from now on.
  claimPromise = offer.onGranted ? 0 : RewardPromises::Make(tmpItemIds);
  onGranted = std::move(offer.onGranted);
  AddCells();
  adsName = offer.adsName;
  OfferDoubling(offer.canDouble && AdsController::instance->IsRewardVideoAdsReady());
  if (offer.isRemoveAds) DataController::instance->GetGameData().RemoveAds = 1;
  Open();
}

std::vector<Items> RewardPanelController::EntriesOf(const RewardOffer& offer) {
  std::vector<Items> entries{{RewardId::kGold, offer.goldAmount},
                             {RewardId::kRuby, offer.rubyAmount},
                             {RewardId::kUnlimitedEnergy, offer.unlimitEnergyTime},
                             {RewardId::kUnlimitedAntiOvercook, offer.unlimitAntiOverCook},
                             {RewardId::kUnlimitedInstantCook, offer.unlimitInstantCook},
                             {RewardId::kUnlimitedAutoServe, offer.unlimitAutoServed}};
  std::erase_if(entries, [](Items entry) { return entry.itemQuantity <= 0; });
  // Gift codes bring these lists from a server, so their lengths may differ.
  for (size_t i = 0; i < std::min(offer.itemIds.size(), offer.itemAmounts.size()); ++i) {
    entries.push_back({offer.itemIds[i], offer.itemAmounts[i]});
  }
  return entries;
}

void RewardPanelController::AddCells() {
  const size_t count = tmpItemIds.size();
  const size_t onTop = count > kMostInOneRow ? count / 2 : count;
  bottomRewardLayer->SetActive(onTop < count);
  for (size_t i = 0; i < count; ++i) {
    const auto cell = itemReward.Instantiate<RewardItemController>(i < onTop ? *topRewardLayer : *bottomRewardLayer);
    cell->Init(tmpItemIds[i].itemId, tmpItemIds[i].itemQuantity);
    goList.emplace_back(cell->node);
  }
}

void RewardPanelController::OfferDoubling(bool offered) {
  claimBtn->node.SetActive(!offered);
  claim1Btn->node.SetActive(offered);
  videoRewardBtn->node.SetActive(offered);
  videoRewardBtn->SetInteractable(offered);
  if (offered) APIController::instance->LogEventShowAds(adsName);
}

void RewardPanelController::OnClickWatchAds() {
  const auto onEarned = [self = Ref(this)] {
    if (self) self->OnEarnReward();
  };
  AdsController::instance->ShowVideoReward(
      onEarned, [] {}, "RewardPanel");
}

void RewardPanelController::OnEarnReward() {
  StartRoutine(ClaimDoubled());
  APIController::instance->LogEventViewAds(adsName);
}

Routine RewardPanelController::ClaimDoubled() {
  co_await Wait(kDoublingDelay);
  multiple = 2;
  // Counted once the doubled reward is saved, so that a kill between the two writes never spends the video on nothing.
  const std::string placement = adsName;
  OnClickClaim();
  AdsController::instance->OnWatchAdsCompleted(placement);
}

void RewardPanelController::OnHide() {
  if (canClaimReward) return OnClickClaim();
  HidePopup();
}

void RewardPanelController::OnClickClaim() {
  if (!canClaimReward) return;
  GrantAll();
  HidePopup();
  for (const auto& callback : std::exchange(claimCallbacks, {})) Guarded(callback);
  Menu().rewardsClaimed.Emit();
}

void RewardPanelController::GrantAll() {
  canClaimReward = false;
  int flying = 0;
  for (const Items entry : std::exchange(tmpItemIds, {})) {
    if (Grant(entry) && flying++ < kMostFlyingIcons) FlyToShop(entry.itemId);
  }
  if (const auto mark = std::exchange(onGranted, {})) Guarded(mark);
  RewardPromises::Take(std::exchange(claimPromise, 0));
  DataController::instance->SaveData(true);
  for (const auto& cell : std::exchange(goList, {})) cell->Destroy();
}

bool RewardPanelController::Grant(Items entry) {
  entry.itemQuantity = SaturatingInt(static_cast<double>(entry.itemQuantity) * multiple);
  const int id = entry.itemId;
  if (id == RewardId::kGold) Menu().goldGranted.Emit(node.WorldPosition(), entry.itemQuantity);
  if (id == RewardId::kRuby) Menu().rubyGranted.Emit(node.WorldPosition(), entry.itemQuantity);
  if (id == RewardId::kUnlimitedEnergy) Menu().unlimitedEnergyComing.Emit();
  const bool flies = PayReward(entry);
  if (id == RewardId::kUnlimitedEnergy) Menu().unlimitedEnergyGranted.Emit();
  if (id == RewardId::kEnergyMaximum) Menu().energyMaximumRaised.Emit();
  return flies;
}

void RewardPanelController::FlyToShop(int itemId) {
  const auto icon = itemEffectPrefabs.Instantiate<Image>(*node.Parent());
  icon->picture = itemReward.Inspect<RewardItemController>().IconOf(itemId);
  icon->node.SetWorldPosition(node.WorldPosition());
  StartRoutine(IMove(icon->node, shopIcon->WorldPosition(), 1));
}

}  // namespace pan
