/*
 * Composes the mail to support, with a sender made from the player's and the device's data, once
 * the panel has agreed to close.
 */
#include "core/notices/feedback_controller.h"

#include "core/player/data_controller.h"
#include "core/player/player_classify_controller.h"
#include "engine/scene/registry.h"
#include "platform/device.h"
#include "platform/opener.h"

namespace pan {

REGISTER_COMPONENT(FeedbackController, UIView);

void WriteToSupport(std::string_view sender) {
  Opener& opener = Opener::Get();
  opener.ComposeMail(opener.GetLinks().supportAddress, fmt::format("Tarnwell F Feedback_id_{}", sender),
                     "Your feedback here:");
}

Ref<FeedbackController> FeedbackController::Spawn(Node& parent) {
  return Template("FeedbackPanel").Instantiate<FeedbackController>(parent);
}

void FeedbackController::OnClickSendEmail() {
  // When Close returns false the tap ends here and no mail is opened.
  if (!Close()) return;
  const DeviceFacts& device = Device::Get().Facts();
  // The four parts are joined without separators: user 12, device ab, model X and level 3 give
  // 12abX3.
  WriteToSupport(fmt::format("{}{}{}{}", DataController::instance->GetGameData().userID, device.id, device.model,
                             PlayerClassifyController::instance->GetPlayerClassifyLevel()));
}

}  // namespace pan
