#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class Image;
class Label;

/// The pudding button. One tap refills every customer's patience, and holds it and the level's clock for a while.
class PuddingItemController final : public Component {
 public:
  /// Without a pudding in stock, offers to buy some.
  void OnClickPudding();
  void OnReturnFromBuyPanel();

  /// In real time, so a pudding also runs out behind the pause panel.
  float itemDurationEffect = 10;
  /// On its badge.
  Ref<Label> itemQuantity;
  Ref<Node> plusSign;
  /// Drains while a pudding works.
  Ref<Image> timer;
  Sound useAudio;
  Template buyItemPanelController;
  Ref<Node> overlayCanvas;
  FIELDS(itemDurationEffect, itemQuantity, plusSign, timer, useAudio, buyItemPanelController, overlayCanvas)
  HANDLERS(OnClickPudding)

 private:
  void Start() override;
  static bool IsOffered();
  void OpenBuyPanel();
  Routine DoPuddingEffect();
  void ShowStock();

  bool canInteract = true;
};

}  // namespace pan
