#include "progression/gifts/gift_code_panel_controller.h"

#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/rewards/reward_panel_controller.h"
#include "core/rewards/reward_promises.h"
#include "core/scenes/scene_controller.h"
#include "engine/data/data_folder.h"
#include "engine/data/record.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/ui/text_input.h"
#include "platform/reachability.h"
#include "services/analytics/qbx_controller.h"

namespace pan {
namespace {

constexpr int kMostFailures = 5;
constexpr const char* kServerError = "Server error!";

bool IsSound(const GiftPack& gift) {
  const bool holdsSomething = gift.GoldAmount > 0 || gift.RubyAmount > 0 || gift.UnlimitedEnergyTime > 0 ||
                              !gift.ItemId.empty() || gift.IsRemoveAds;
  return holdsSomething && gift.ItemId.size() == gift.ItemAmount.size() &&
         std::ranges::none_of(gift.ItemAmount, [](int amount) { return amount < 0; });
}

/// The reward popup is the main menu's, and a slow answer may find the player in a kitchen, or on the way to one.
/// Until it opens, the promise stands for the gift.
Routine PayInMenu(RewardOffer gift, int promise) {
  while (!RewardPanelController::instance || SceneController::instance->IsLoading()) co_await NextFrame();
  RewardPromises::Take(promise);
  RewardPanelController::instance->Init(std::move(gift));
}

}  // namespace

REGISTER_COMPONENT(GiftCodePanelController, UIView);

void GiftCodePanelController::OnClickClaim() {
  if (!IsOpen() || !enterCodeLayer->IsActiveSelf()) return;
  if (!Reachability::Get().IsOnline()) return UIController::instance->ShowNotiFy(NotifyType::NoInternet);
  if (giftCodeIf->Value().empty()) return;
  enterCodeLayer->SetActive(false);
  processingLayer->SetActive(true);
  const Ref self(this);
  QBXController::instance->RedeemGiftCode(
      giftCodeIf->Value(), [self](const std::string& giftPack) { OnCheckSuccess(self, giftPack); },
      [self](const std::string& log) {
        if (self) self->OnCheckFail(log);
      });
}

void GiftCodePanelController::OnCheckSuccess(Ref<GiftCodePanelController> panel, const std::string& giftPack) {
  const std::optional<GiftPack> gift = TryFromJson<GiftPack>(giftPack);
  if (!gift || !IsSound(*gift)) {
    Log::Warning("The answer to a gift code holds no gift");
    if (panel) panel->OnCheckFail(kServerError);
    return;
  }
  RewardOffer offer{.goldAmount = gift->GoldAmount,
                    .rubyAmount = gift->RubyAmount,
                    .unlimitEnergyTime = gift->UnlimitedEnergyTime,
                    .itemIds = gift->ItemId,
                    .itemAmounts = gift->ItemAmount,
                    .isRemoveAds = gift->IsRemoveAds};
  // The server has counted the code as used, so the gift is owed from here on. The promise, and the end of the ads
  // that it may hold, set off for the disk as one change before the answer goes any further, rather than with the
  // frame's end; no frame waits for the sync, so the window left is that of the write itself.
  const int promise = RewardPromises::Make(RewardPanelController::EntriesOf(offer));
  if (gift->IsRemoveAds) DataController::instance->GetGameData().RemoveAds = 1;
  DataController::instance->SaveNow();
  DataFolder::Get().Commit();
  if (panel) panel->OnHide();
  QBXController::instance->StartRoutine(PayInMenu(std::move(offer), promise));
}

void GiftCodePanelController::OnCheckFail(const std::string& log) {
  ++checkCount;
  logTxt->text = log;
  processingLayer->SetActive(false);
  closeBtn->SetActive(false);
  failLayer->SetActive(true);
}

void GiftCodePanelController::OnClickCloseFailLayer() {
  if (checkCount >= kMostFailures) return OnHide();
  closeBtn->SetActive(true);
  failLayer->SetActive(false);
  enterCodeLayer->SetActive(true);
}

}  // namespace pan
