#pragma once

#include <vector>

#include "core/panels/ui_view.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"

namespace pan {

class Label;

/// The small popup that shows what a box that is not yet full will pay, and how long the restaurant stays open.
class EventRewardIntroController final : public UIView {
 public:
  EventRewardIntroController() : UIView({.closeDelay = 0.2}) {}

  /// On the template: opens a copy over `canvasOverlay`.
  Ref<EventRewardIntroController> Spawn(int goldAmount, int rubyAmount, int unlimitEnergyTime, int itemAmount,
                                        Node& canvasOverlay) const;
  void Init(int gold, int ruby, int minutes, int items);
  /// One card takes the middle slot, two the pair, and more the row of three.
  std::vector<Ref<Node>> GetRewardElements(int totalCard) const;

  /// Closes, and opens the restaurant's list.
  void OnClickPlay();
  void OnClickClose() { Close(); }
  HANDLERS(OnClickPlay, OnClickClose)

  int eventId = 51;

 private:
  std::vector<Ref<Node>> rewardElements;
  Picture coinIcon;
  Picture rubyIcon;
  Picture energyIcon;
  Picture itemIcon;
  Ref<Label> countDownText;
  FIELDS(eventId, rewardElements, coinIcon, rubyIcon, energyIcon, itemIcon, countDownText)

  int goldAmount = 0;
  int rubyAmount = 0;
  int unlimitedEnergyTime = 0;
  int itemAmount = 0;
};

}  // namespace pan
