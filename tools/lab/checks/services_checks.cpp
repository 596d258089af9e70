// What the ads' content must hold for the placements and the watch-ads track to pay as they are meant to.
#include "core/player/player_classify_controller.h"
#include "core/remote/firebase_service_controller.h"
#include "engine/base/assets.h"
#include "lab/content.h"
#include "services/rewards/ads_reward_btn_controller.h"

namespace pan::lab {
namespace {

using Content = FirebaseServiceController;

template <class T>
std::optional<T> Shipped(const ContentSource& source) {
  const std::optional<std::string> text = Assets::Read(source.AssetPath());
  return text ? TryFromJson<T>(*text) : std::nullopt;
}

}  // namespace

// The track pays 100 gold for an id that it has no picture for, whatever the entry says.
CONTENT_CHECK("services: watch-ads track") {
  const auto track = Shipped<AdsRewards>(Content::GetAdsRewardData()).value_or(AdsRewards{});
  for (const CookingReward& reward : track.AdsReward) {
    if (!AdsRewardBtnController::HasPictureFor(reward.ItemID)) problems.Add("the track cannot pay {}", reward.ItemID);
    if (reward.Quantity <= 0) problems.Add("the track pays {} of {}", reward.Quantity, reward.ItemID);
  }
}

// Every placement without a rule of its own is judged by "default": without a quota none of them could be watched.
CONTENT_CHECK("services: default placement") {
  const auto classes = Shipped<PlayerClassifyData>(Content::GetPlayerClassifyData()).value_or(PlayerClassifyData{});
  for (size_t payingClass = 0; payingClass < classes.adsSettingsCollection.size(); ++payingClass) {
    for (const AdsSetting& rule : classes.adsSettingsCollection[payingClass].adsSettings) {
      if (rule.adsName == "default" && rule.adsQuota < 1)
        problems.Add("paying class {} blocks every placement", payingClass);
    }
  }
}

}  // namespace pan::lab
