#pragma once

#include "engine/scene/component.h"
#include "sdk/ads/creative_folder.h"

namespace pan {
class Image;
class Label;
class VideoPlayer;
}  // namespace pan

namespace pan::sdk {

/// A picture or video ad over everything else, which can be closed once its countdown of real seconds has run out.
/// A subclass says which creative to show and what a click and a close do; its template extends `AdPictureView` or
/// `AdVideoView`, which have the widgets.
class FullScreenAdView : public Component {
 public:
  /// A tap on the ad or its install button.
  virtual void OnClickAds() = 0;
  virtual void OnClickClose() = 0;

 protected:
  explicit FullScreenAdView(float waitTime) : waitTime(waitTime) {}

  /// Plays the file if the view has a video player and otherwise shows it as a picture, then counts down. Call it from
  /// `Start`. Without the file there is only the countdown.
  void Present(const CreativeFolder& folder, std::string_view fileName);
  virtual void OnCountdownEnded() {}

 private:
  Routine CountDown();

  Ref<Image> adsImage;
  Ref<VideoPlayer> videoPlayer;
  Ref<Node> closeBtn;
  Ref<Node> installBtn;
  Ref<Label> countDownText;
  Ref<Image> countDownCircle;
  float waitTime;
  FIELDS(adsImage, videoPlayer, closeBtn, installBtn, countDownText, countDownCircle, waitTime)
  HANDLERS(OnClickAds, OnClickClose)
};

}  // namespace pan::sdk
