/*
 * Shows a creative and holds back the close button until a countdown ends. Present starts the
 * countdown routine and then the picture or video, and the routine finishes by calling the
 * subclass's hook.
 */
#include "sdk/ads/full_screen_ad_view.h"

#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "platform/video_player.h"

namespace pan::sdk {

REGISTER_COMPONENT(FullScreenAdView, Component);

void FullScreenAdView::Present(const CreativeFolder& folder, std::string_view fileName) {
  StartRoutine(CountDown());  // First, so that the view can be closed whatever becomes of the creative.
  if (!videoPlayer) {
    adsImage->picture = folder.LoadPicture(fileName);
  } else if (folder.Has(fileName)) {
    videoPlayer->Play(folder.PathOf(fileName));
  }
}

Routine FullScreenAdView::CountDown() {
  closeBtn->SetActive(false);
  // A waitTime of 5 shows 5, 4, 3, 2, 1 while the circle goes from full to a fifth; 2.5 takes
  // three waits, and a picture ad shows 2, 1, 0.
  for (float left = waitTime; left > 0; --left) {
    countDownText->SetText(videoPlayer ? left : std::floor(left));
    countDownCircle->fill = left / waitTime;
    co_await WaitReal(1);
  }
  countDownCircle->node.SetActive(false);
  closeBtn->SetActive(true);
  if (installBtn) installBtn->SetActive(true);
  OnCountdownEnded();
}

}  // namespace pan::sdk
