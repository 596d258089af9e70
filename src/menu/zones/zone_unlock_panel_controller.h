#pragma once

#include "core/panels/ui_view.h"

namespace pan {

class Image;
class Label;

/// The two popups of the map's airplane: the flight to a zone that is open, and the keys that the next one needs.
class ZoneUnlockPanelController final : public UIView {
 public:
  ZoneUnlockPanelController() : UIView({.closeDelay = 0.25}) {}

  /// Chooses where the flight goes. Without it the popup shows the first zone that is locked.
  void Init(int zoneindex);
  void OnClickGo();
  /// Leads to the restaurant in which keys are to be won.
  void OnClickFind();
  HANDLERS(OnClickGo, OnClickFind)

 private:
  void Awake() override;
  void ShowZone(int zoneIndex);

  Ref<Image> island;
  Ref<Label> zoneName;
  /// Only the popup of a locked zone has one.
  Ref<Label> keysText;
  FIELDS(island, zoneName, keysText)
};

}  // namespace pan
