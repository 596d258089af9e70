#include "core/player/data_controller.h"
#include "engine/data/preferences.h"
#include "engine/render/image.h"
#include "engine/time/wall_clock.h"
#include "lab/gallery.h"
#include "platform/desktop/sheets.h"
#include "platform/opener.h"
#include "platform/social_login.h"
#include "platform/store.h"
#include "platform/tracking_prompt.h"
#include "services/rewards/free_reward_panels.h"
#include "services/rewards/video_cooldown.h"

namespace pan::lab {
namespace {

// The opener is passed as a function because it must run after the backdrop is up; a sheet opened
// earlier would not lie over it.
void ShowOverBackdrop(Driver& driver, const std::function<void()>& open, double seconds = 0.6) {
  ShowBackdrop(driver);
  open();
  driver.Wait(seconds);
}

void OpenPurchase() {
  // The store has to know the product before it can be bought, so the id here and in the purchase
  // below must stay the same. The outcome goes to an empty callback.
  Store::Get().Initialize({{.id = "sample", .titleKey = "common_rubies", .price = 4.99f}});
  Store::Get().Purchase("sample", "", {});
}

void OpenAd() { ShowAdPlaceholder(AdFormat::Rewarded, {}); }

}  // namespace

GALLERY("platform/store") { ShowOverBackdrop(driver, OpenPurchase); }
GALLERY("platform/sign-in") {
  ShowOverBackdrop(driver, [] { SocialLogin::Get().LogIn({}, {}); });
}
GALLERY("platform/tracking") {
  ShowOverBackdrop(driver, [] { TrackingPrompt::Get().Request(); });
}
GALLERY("platform/no-link") {
  ShowOverBackdrop(driver, [] { Opener::Get().OpenUrl(""); });
}
GALLERY("platform/ad") { ShowOverBackdrop(driver, OpenAd, 2); }
// The same ad as above, only later: 2 seconds shows it running, 4.4 shows it finished.
GALLERY("platform/ad-finished") { ShowOverBackdrop(driver, OpenAd, 4.4); }

GALLERY("services/consent") { ShowTemplate(driver, "GDPRPanel"); }
GALLERY("services/free-coin") {
  ShowTemplate(driver, "FreeCoinPanel").Require<FreeCoinPanelController>().Init(340);
  driver.Wait(0.6);
}
GALLERY("services/free-ruby") {
  ShowTemplate(driver, "FreeRubyPanel").Require<FreeRubyPanelController>().Init();
  driver.Wait(0.6);
}

GALLERY("services/menu-buttons") {
  DataController::instance->SetLevelState(1, 3, 1);
  Node& canvas = ShowBackdrop(driver);
  Node& video = *Template("FreeVideoButton").Instantiate(canvas);
  // Only x is replaced and the template's height is kept, so the two buttons stand side by side,
  // 220 units apart.
  video.SetPosition(video.position.WithX(-110));
  Node& promotion = *Template("PromotionIcon").Instantiate(canvas);
  promotion.SetPosition(promotion.position.WithX(110));
  // One step passes before the icon is changed by hand, so whatever it does on its first step
  // cannot undo the picture and the sign set below.
  driver.Step();
  promotion.At("Picture").Require<Image>().picture = Picture("kit/app-icon");
  promotion.At("Promotion").SetActive(true);
  driver.Wait(0.6);
}

GALLERY("services/promotion") {
  Node& view = ShowTemplate(driver, "PromotionPortraitPicture");
  view.At("Creative").Require<Image>().picture = Picture("kit/app-icon");
}

GALLERY("services/video-track") {
  DataController::instance->LoadLocalData();
  // Taken from the clock, so the stored progress belongs to the current day whenever the picture
  // is made. A fixed day would make it look like progress from another day.
  IntPref("ads_reward_day").Set(WallClock::LocalNow().DayOfYear());
  IntPref("received_ads_progress").Set(2);
  StartVideoCooldown(30);
  ShowTemplate(driver, "VideoTrackPanel");
}

}  // namespace pan::lab
