#pragma once

#include <string_view>

#include "core/panels/ui_view.h"
#include "engine/scene/template.h"

namespace pan {

/// Opens a mail to support, whose subject ends with `sender`: what tells them who is writing.
void WriteToSupport(std::string_view sender);

/// Invites the player to write to support. Its template is "FeedbackPanel".
class FeedbackController final : public UIView {
 public:
  FeedbackController() : UIView({.stacks = false, .closeDelay = 0, .afterClose = AfterClose::Hide}) {}

  static Ref<FeedbackController> Spawn(Node& parent);

  void OnClickSendEmail();
  HANDLERS(OnClickSendEmail)
};

}  // namespace pan
