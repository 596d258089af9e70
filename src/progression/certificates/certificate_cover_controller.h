#pragma once

#include "core/panels/ui_view.h"

namespace pan {

class Image;

/// The certificate of a restaurant just completed, closed. Put away, it flies into the profile button.
class CertificateCoverController final : public UIView {
 public:
  CertificateCoverController() : UIView({.stacks = false}) {}

  /// `onArrival` runs once, when the cover has reached `destination`.
  void Init(int resID, Node& destination, std::function<void()> onArrival);
  void OnHide() override;

 private:
  Routine FlyAway();

  /// Has a skin for each restaurant.
  Ref<Animator> coverImg;
  Ref<Image> coverIconImg;
  /// What stays behind, and the dimming.
  Ref<Node> Layer0;
  Ref<Node> bgImg;
  FIELDS(coverImg, coverIconImg, Layer0, bgImg)

  Ref<Node> target;
  bool isLeaving = false;
};

}  // namespace pan
