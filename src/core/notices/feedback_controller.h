#pragma once

#include "core/panels/ui_view.h"
#include "engine/scene/template.h"

namespace pan {

/// Invites the player to write to support, in a mail whose subject tells them who is writing. Its template is
/// "FeedbackPanel"; the settings open it.
class FeedbackController final : public UIView {
 public:
  FeedbackController() : UIView({.stacks = false, .closeDelay = 0, .afterClose = AfterClose::Hide}) {}

  static Ref<FeedbackController> Spawn(Node& parent);

  void OnClickSendEmail();
  HANDLERS(OnClickSendEmail)
};

}  // namespace pan
