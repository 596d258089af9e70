/*
 * Asks for consent on two sheets that share one layout and differ in the question. Answers are
 * kept through `RecordConsent`, so neither class stores them: both look up the recorded answer to
 * decide whether to ask, and report back through `Answers` whether or not a sheet appeared.
 */
#include "platform/desktop/desktop_consent.h"

#include "platform/consent_answers.h"
#include "platform/desktop/answers.h"
#include "platform/desktop/sheets.h"
#include "platform/journal.h"
#include "platform/settings.h"

namespace pan {
namespace {

struct ConsentSettings {
  bool formRequired = false;
  FIELDS(formRequired)
};

void AskToAllow(std::string_view questionKey, std::function<void(bool allowed)> answered) {
  ShowSheet({.title = Tr("platform_privacy_title"),
             .icon = "platform/icons:shield",
             .heading = Tr(questionKey),
             .body = Tr("platform_privacy_body"),
             .confirm = Tr("platform_allow"),
             .cancel = Tr("platform_dont_allow")},
            std::move(answered));
}

}  // namespace

void DesktopConsentForm::UpdateInformation(const ConsentRequest& request, Done done) {
  Journal::Get().Note("consent", "UpdateInformation",
                      Value::Map({{"underAgeOfConsent", request.underAgeOfConsent},
                                  {"debugGeographyEea", request.debugGeographyEea},
                                  {"testDeviceIds", ToValue(request.testDeviceIds)}}));
  // Has to be set before `ShowIfRequired` is called: until then `required` is false and no form
  // appears.
  required = request.debugGeographyEea || Settings::Get().Section<ConsentSettings>("consent").formRequired;
  Answers::Post(std::move(done), std::string());
}

void DesktopConsentForm::ShowIfRequired(Done dismissed) {
  // This also holds once the form has been answered, so it is not shown again; the caller still
  // gets its `dismissed`.
  if (CanRequestAds()) return Answers::Post(std::move(dismissed), std::string());
  AskToAllow("platform_consent_question", [dismissed](bool allowed) {
    // Recorded first, so `CanRequestAds` already holds when `dismissed` runs.
    RecordConsent(ConsentSource::Form, allowed);
    Answers::Post(dismissed, std::string());
  });
}

// A refusal still allows ads, only not personalised ones.
bool DesktopConsentForm::CanRequestAds() const { return !required || ConsentFrom(ConsentSource::Form).has_value(); }

AuthorizationStatus DesktopTrackingPrompt::Status() const {
  const std::optional<bool> answer = ConsentFrom(ConsentSource::TrackingPrompt);
  if (!answer) return AuthorizationStatus::NOT_DETERMINED;
  return *answer ? AuthorizationStatus::AUTHORIZED : AuthorizationStatus::DENIED;
}

void DesktopTrackingPrompt::Request() {
  Journal::Get().Note("tracking", "Request");
  // Reads the status when it runs, not when it is made, so it reports the answer that was recorded
  // in between.
  const auto report = [this] { answered.Emit(Status()); };
  if (Status() != AuthorizationStatus::NOT_DETERMINED) return Answers::Later(report);
  AskToAllow("platform_tracking_question", [report](bool allowed) {
    RecordConsent(ConsentSource::TrackingPrompt, allowed);
    Answers::Later(report);
  });
}

}  // namespace pan
