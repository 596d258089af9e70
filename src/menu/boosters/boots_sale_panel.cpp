/*
 * Offers rubies, gold and one random booster for a watched video. OnEarnReward only notes that the
 * reward was earned; OnCloseAds pays it, saves and closes the popup.
 */
#include "menu/boosters/boots_sale_panel.h"

#include "core/player/data_controller.h"
#include "engine/base/random.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "services/ads/ads_controller.h"

namespace pan {

REGISTER_COMPONENT(BootsSalePanel, UIView);

void BootsSalePanel::OnStart() {
  // The upper bound is exclusive, so three ids give an index from 0 to 2. An empty list would make
  // at throw.
  itemId = itemIds.at(Random::Game().Int(0, std::ssize(itemIds)));
  if (itemSprites.contains(itemId)) itemIcon->picture = itemSprites.at(itemId);
  rubyText->SetText(fmt::format("+{}", rubyAmount));
  goldText->SetText(fmt::format("+{}", goldAmount));
}

void BootsSalePanel::OnClickClaim() {
  videoRewardBtn->SetInteractable(false);
  AdsController::instance->ShowVideoReward(WhileAlive(*this, &BootsSalePanel::OnEarnReward),
                                           WhileAlive(*this, &BootsSalePanel::OnCloseAds), "BootsSale");
}

void BootsSalePanel::OnCloseAds() {
  // Reading the flag also clears it, so one earned video pays once, and a video closed without a
  // reward pays nothing.
  if (!std::exchange(isWatchedAds, false)) return;
  DataController& data = *DataController::instance;
  data.AddRuby(rubyAmount);
  data.AddGold(goldAmount);
  data.AddItem(itemId, 1);
  data.SaveData(true);
  Close();
}

}  // namespace pan
