/*
 * Shows the active quests with their claim and swap buttons, and the chest that follows once all
 * are claimed. Rows and panel keep no quest state of their own: they read it from the quest
 * controller on each refresh, so a change made there shows only after UpdateElementDetail or
 * UpdatePanelDisplay is called. Each action first asks the controller to make the change and goes
 * on to pay, charge or animate only if that succeeded. A claim refreshes the whole panel, a swap
 * only its own row.
 */
#include "progression/quests/quest_panel_controller.h"

#include "core/audio/audio_controller.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/rewards/reward_panel_controller.h"
#include "core/saturating.h"
#include "core/time/countdown_tick.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "menu/home/main_menu_controller.h"
#include "progression/quests/quest_controller.h"
#include "progression/widgets/countdown_text.h"
#include "services/ads/ads_controller.h"
#include "shop/shop_controller.h"

namespace pan {
namespace {

constexpr int kChestEnergyMinutes = 30;
constexpr double kSwapAfterAdDelay = 0.1;

QuestController& Quests() { return *QuestController::instance; }

}  // namespace

REGISTER_COMPONENT(QuestElementController, Component);
REGISTER_COMPONENT(QuestPanelController, UIView);

void QuestElementController::UpdateElementDetail() {
  const Quest& quest = Quests().ActiveQuest(questIndex);
  icon->picture = Picture(quest.icon);
  tittle->SetText(quest.Name());
  description->SetText(quest.Description());
  rewardText->SetText(quest.coinReward);
  progressText->SetText(quest.Progress());
  progressBar->SetValue(quest.FractionAt(quest.count));
  swapPrice->SetText(kSwapPrice);

  AdsController& ads = *AdsController::instance;
  // Tick, claim button and swap buttons exclude one another: a claimed quest shows the tick, a
  // complete one the claim button, and an unfinished one a single swap button, for an ad if one
  // can be shown and for rubies otherwise.
  const bool isUnderWay = !quest.isClaimed && !quest.IsCompleted();
  const bool offersAd = ads.IsRewardVideoAdsReady() && ads.CanShowAds(adsName);
  tickIcon->SetActive(quest.isClaimed);
  claimBtn->SetActive(quest.IsClaimable());
  adsRefreshBtn->node.SetActive(isUnderWay && offersAd);
  rubyRefreshBtn->node.SetActive(isUnderWay && !offersAd);
  for (const auto& button : {adsRefreshBtn, rubyRefreshBtn})
    button->SetInteractable(Quests().CanRenewQuest(questIndex));
}

void QuestElementController::OnClickClaim() {
  // ClaimQuest is the gate against paying twice: a second tap gets false and leaves before any
  // gold is added.
  if (!Quests().ClaimQuest(questIndex)) return;
  const int gold = Quests().ActiveQuest(questIndex).coinReward;
  FindComponent<MainMenuController>()->IncreaseCoin(claimBtn->WorldPosition(), gold);
  DataController::instance->AddGold(gold);
  DataController::instance->SaveData(true);
  node.GetInParents<QuestPanelController>()->UpdatePanelDisplay();
}

void QuestElementController::OnClickAdsRefresh() {
  // The reward arrives later, when the panel may already be closed, so the callback is tied to
  // this row being alive.
  AdsController::instance->ShowVideoReward(WhileAlive(*this, &QuestElementController::OnEarnReward), {},
                                           "QuestionElement");
}

void QuestElementController::OnEarnReward() {
  After(kSwapAfterAdDelay, [this] {
    // The quest may have been completed since the ad was started, so the swap is tried again here.
    // The ad is counted only when the swap went through.
    if (!Quests().RenewQuest(questIndex)) return;
    AdsController::instance->OnWatchAdsCompleted(adsName);
    ShowSwap();
  });
}

void QuestElementController::OnClickRubyRefresh() {
  DataController& data = *DataController::instance;
  // With 4 rubies the shop opens and the quest stays; with 5 the swap goes ahead and leaves 0.
  if (data.Ruby() < kSwapPrice) {
    OpenShop(ShopTab::Rubies);
    return;
  }
  // The swap comes before the charge, so a refused one costs no rubies.
  if (!Quests().RenewQuest(questIndex)) return;
  data.AddRuby(-kSwapPrice);
  data.SaveData(true);
  ShowSwap();
}

void QuestElementController::ShowSwap() {
  UpdateElementDetail();
  animator->Play("swap");
  AudioController::instance->PlaySfx(swapAudio);
}

void QuestPanelController::OnOpen() {
  UpdatePanelDisplay();
  StartRoutine(CountDown());
  // Off the back stack, it has to take the key itself, after whatever it has opened over itself.
  Input::InterceptBack(*this, [this] {
    // While going back is barred, the key does nothing here. Otherwise a view on the stack is
    // hidden first, and the panel closes only when there is none.
    if (!UIController::instance->CanBack) return;
    if (const Ref<UIView> top = UIController::instance->GetCurrentUi()) return top->OnHide();
    Close();
  });
}

void QuestPanelController::UpdatePanelDisplay() {
  // All of them, because the gold of one claim may have counted for another quest.
  for (const auto& row : node.GetAllInChildren<QuestElementController>()) row->UpdateElementDetail();

  // Together the two tests mean that some quest is not yet claimed. Once all are claimed, the
  // chest's own state decides between waiting and over.
  const bool isUnderWay = Quests().HasUncompletedQuest() || Quests().HasClaimableQuest();
  const bool isOver = !isUnderWay && QuestController::ClaimState();
  guideText->SetActive(isUnderWay);
  tick->SetActive(isOver);
  claimBtn->SetActive(Quests().IsChestWaiting());
  giftBox->Continue(isOver ? "open" : "idle_click");
  questTittle->SetText(Tr(isOver ? "daily_tittle_mission_next" : "daily_tittle_mission_end"));

  const int claimed = Quests().ClaimedCount();
  questProgressText->SetText(Tr("achi_complete") + Text(fmt::format(" {}/{}", claimed, QuestController::kTiers)));
  // The cast keeps the fraction: 2 claimed of 3 gives about 0.67, where whole-number division
  // would give 0.
  progressMask->SetValue(static_cast<float>(claimed) / QuestController::kTiers);
}

Routine QuestPanelController::CountDown() {
  // At zero the text stays there, since the open panel draws no new set.
  while (true) {
    countDownText->SetText(CountdownText(SaturatingInt(QuestController::SecondsLeft()), CountdownStyle::Words));
    co_await WaitReal(CountdownTick::ToNextWallSecond());
  }
}

void QuestPanelController::OnClickClaim() {
  if (!Quests().IsChestWaiting()) return;
  // The chest is marked claimed before the reward is handed over, so another tap while the panel
  // closes is turned away by the check above.
  QuestController::SetClaimState(true);
  RewardOffer chest{.unlimitEnergyTime = kChestEnergyMinutes};
  // An id of 0 means no item, and the chest then holds only the 30 minutes of energy.
  if (const int itemId = DataController::instance->GetRandomItemId()) {
    chest.itemIds = {itemId};
    chest.itemAmounts = {1};
  }
  RewardPanelController::instance->Init(std::move(chest));
  Close();
}

}  // namespace pan
