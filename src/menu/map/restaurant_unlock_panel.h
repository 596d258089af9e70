/// The popups about a restaurant that is locked, or has just been unlocked.
#pragma once

#include "core/panels/ui_view.h"

namespace pan {

class Image;
class Label;

/// Tells how many keys a locked restaurant needs.
class RestaurantUnlockPanel final : public UIView {
 public:
  /// The number after the last restaurant.
  static constexpr int kComingSoon = 18;

  RestaurantUnlockPanel() : UIView({.closeDelay = 0.25}) {}

  void Init(int chapter);
  void OnClickClose() { Close(); }
  /// Leads to the restaurant in which keys are to be won.
  void OnClickFind();
  HANDLERS(OnClickClose, OnClickFind)

 private:
  Ref<Image> resImage;
  Ref<Label> resName;
  Ref<Label> unlockCondition;
  FIELDS(resImage, resName, unlockCondition)
};

/// Welcomes the player to a new restaurant, with a gift of energy as it closes.
class UnlockNewRestaurantController final : public UIView {
 public:
  UnlockNewRestaurantController() : UIView({.closeDelay = 0.2}) {}

  void Init(int chapter);

 private:
  void OnClose() override;

  Ref<Image> resIcon;
  FIELDS(resIcon)
};

}  // namespace pan
