#pragma once

#include "engine/scene/component.h"

namespace pan {

class Label;

/// The line under the player's name: the chosen title, or else an invitation to earn or to pick one.
class TitleLine final : public Component {
 public:
  void CheckCertificateTitle();
  /// Changes nothing, and returns false, when none is chosen.
  bool ShowChosen();
  void HideDot() { certiNotifyGo->SetActive(false); }

 private:
  Ref<Label> certiText;
  Ref<Node> certiNotifyGo;
  FIELDS(certiText, certiNotifyGo)
};

}  // namespace pan
