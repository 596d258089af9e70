/*
 * Waits for the remote configuration and, if that asks for the platform's form, runs the consent
 * flow in two asynchronous steps. Init requests fresh consent information, and its result leads
 * either to the form or, on an error, straight to the callback. The pause and resume functions
 * bracket the form alone, so a failed request leaves the clock untouched.
 */
#include "services/consent/ump_manager.h"

#include "engine/scene/registry.h"
#include "platform/consent.h"
#include "services/consent/config_cmp_data_controller.h"

namespace pan {

REGISTER_COMPONENT(UMPManager, Component);

void UMPManager::Start() { StartRoutine(AskOnceConfigured()); }

Routine UMPManager::AskOnceConfigured() {
  const Ref<ConfigCMPDataController>& configuration = ConfigCMPDataController::instance;
  co_await WaitUntil([&] { return configuration->IsLoadComplete; });
  if (configuration->GetTypeOfCMP() != ConfigCMPDataController::kConsentForm) co_return;
  // The callback is empty here, which is why each use of a stored function tests it first.
  InitUMP({}, std::bind_front(&UMPManager::StopClock, this), std::bind_front(&UMPManager::RestoreClock, this));
}

void UMPManager::InitUMP(Callback callback, Callback pauseFunc, Callback resumeFunc) {
  _callback = std::move(callback);
  _pauseFunc = std::move(pauseFunc);
  _resumeFunc = std::move(resumeFunc);
  Init();
}

void UMPManager::Init() {
  ConsentRequest request;
  if (_isDebug) request = {.debugGeographyEea = true, .testDeviceIds = _testDeviceIds};
  // The answer may come after this component is gone, so the lambda holds a Ref and tests it.
  ConsentForm::Get().UpdateInformation(request, [self = Ref(this)](const std::string& error) {
    if (self) self->OnInformationUpdated(error);
  });
}

void UMPManager::OnInformationUpdated(const std::string& error) {
  if (!error.empty()) {
    if (_callback) _callback();
    return;
  }
  if (_pauseFunc) _pauseFunc();
  ConsentForm::Get().ShowIfRequired([self = Ref(this)](const std::string& formError) {
    if (self) self->OnFormDismissed(formError);
  });
}

void UMPManager::OnFormDismissed(const std::string& error) {
  if (_resumeFunc) _resumeFunc();
  // A form closed without an error and without permission to request ads ends the flow silently.
  if (_callback && (!error.empty() || ConsentForm::Get().CanRequestAds())) _callback();
}

void UMPManager::StopClock() {
  earlierScale = Time::Scale();
  Time::SetScale(0);
}

void UMPManager::RestoreClock() {
  // If the clock runs, whatever had frozen it before has let go meanwhile.
  if (Time::Scale() == 0) Time::SetScale(earlierScale);
}

}  // namespace pan
