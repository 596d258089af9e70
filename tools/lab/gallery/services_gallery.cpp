#include "lab/gallery.h"
#include "platform/desktop/sheets.h"
#include "platform/opener.h"
#include "platform/social_login.h"
#include "platform/store.h"
#include "platform/tracking_prompt.h"

namespace pan::lab {
namespace {

void ShowOverBackdrop(Driver& driver, const std::function<void()>& open, double seconds = 0.6) {
  ShowBackdrop(driver);
  open();
  driver.Wait(seconds);
}

void OpenPurchase() {
  Store::Get().Initialize({{.id = "sample", .titleKey = "common_rubies", .price = 4.99f}});
  Store::Get().Purchase("sample", {});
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
GALLERY("platform/ad-finished") { ShowOverBackdrop(driver, OpenAd, 4.4); }

GALLERY("services/consent") { ShowTemplate(driver, "GDPRPanel"); }

}  // namespace pan::lab
