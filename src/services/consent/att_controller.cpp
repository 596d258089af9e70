/*
 * Registers the app for ad network attribution after a short wait, then asks for tracking
 * permission if the player hasn't decided yet. The answer comes back through a signal and is
 * logged as an analytics event named after it.
 */
#include "services/consent/att_controller.h"

#include "engine/scene/registry.h"
#include "platform/analytics.h"
#include "platform/attribution.h"

namespace pan {
namespace {

constexpr double kPromptDelay = 0.2;
constexpr int kConversionValue = 3;

}  // namespace

REGISTER_COMPONENT(ATTController, Component);

Routine ATTController::InitTracking() {
  co_await WaitReal(kPromptDelay);
  Attribution::Get().RegisterForAdNetworkAttribution();
  Attribution::Get().UpdateConversionValue(kConversionValue);

  TrackingPrompt& prompt = TrackingPrompt::Get();
  // Connected before the request, so that the answer cannot arrive unheard.
  prompt.answered.Connect(*this, [this](AuthorizationStatus status) { OnAuthorizationRequestDone(status); });
  Log::Info("Current authorization status: {}", EnumName(prompt.Status()));
  // A player who has already decided is not asked again, and this routine then logs no event.
  if (prompt.Status() == AuthorizationStatus::NOT_DETERMINED) prompt.Request();
}

void ATTController::OnAuthorizationRequestDone(AuthorizationStatus status) {
  const std::string_view name = EnumName(status);
  // A status without a name would give the bare event "att_", so it is dropped.
  if (name.empty()) return;
  LogAuthorizationStatusEvent(fmt::format("att_{}", name));
  Log::Info("AuthorizationStatus: {}", name);
}

void ATTController::LogAuthorizationStatusEvent(const std::string& status) {
  Analytics::Get().LogEvent(status, {{"selected", 1}});
}

}  // namespace pan
