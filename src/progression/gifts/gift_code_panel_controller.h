#pragma once

#include <string>

#include "core/panels/ui_view.h"

namespace pan {

class Label;
class TextInput;

/// Redeems a typed code online. The server spends the code, so its gift is paid even if the panel has closed by then.
class GiftCodePanelController final : public UIView {
 public:
  GiftCodePanelController() : UIView({.closeDelay = 0.4}) {}

  void OnClickClaim();
  void OnClickCloseFailLayer();
  HANDLERS(OnClickClaim, OnClickCloseFailLayer)

 private:
  /// `panel` may be gone. `giftPack` is the JSON of a `GiftPack`.
  static void OnCheckSuccess(Ref<GiftCodePanelController> panel, const std::string& giftPack);
  void OnCheckFail(const std::string& log);

  Ref<TextInput> giftCodeIf;
  Ref<Label> logTxt;
  Ref<Node> enterCodeLayer;
  Ref<Node> failLayer;
  Ref<Node> processingLayer;
  Ref<Node> closeBtn;
  FIELDS(giftCodeIf, logTxt, enterCodeLayer, failLayer, processingLayer, closeBtn)

  /// The failures in this showing.
  int checkCount = 0;
};

}  // namespace pan
