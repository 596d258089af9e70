/// The consent form and the tracking prompt as plain sheets. Each is asked once, and its answer is passed on.
#pragma once

#include "platform/consent.h"
#include "platform/tracking_prompt.h"

namespace pan {

/// No ad network is behind the placeholders, so the form is required only where the settings or the request say so.
class DesktopConsentForm final : public ConsentForm {
 public:
  void UpdateInformation(const ConsentRequest& request, Done done) override;
  void ShowIfRequired(Done dismissed) override;
  bool CanRequestAds() const override;

 private:
  bool required = false;
};

class DesktopTrackingPrompt final : public TrackingPrompt {
 public:
  AuthorizationStatus Status() const override;
  void Request() override;
};

}  // namespace pan
