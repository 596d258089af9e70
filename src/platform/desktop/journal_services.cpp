/*
 * Turns calls into notes in the `Journal`, with the arguments laid out as a map. No state is kept
 * between calls. Only `JournalPushMessaging` gives something back: a fixed token, sent later
 * through `Answers`.
 */
#include "platform/desktop/journal_services.h"

#include "engine/data/record.h"
#include "platform/desktop/answers.h"
#include "platform/journal.h"

namespace pan {

void JournalAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
  Value values = Value::Map();
  for (const AnalyticsParameter& parameter : parameters) {
    // The visitor passes on whichever type the variant holds, so a number stays a number in the
    // journal.
    std::visit([&](const auto& value) { values.Set(parameter.name, value); }, parameter.value);
  }
  // The parameters get a map of their own, because `Note` puts the top level of the details beside
  // `service` and `call`. A parameter named `call` therefore cannot clash with the entry's own.
  Journal::Get().Note("analytics", "LogEvent", Value::Map({{"name", name}, {"parameters", values}}));
}

void JournalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  Journal::Get().Note("analytics", "SetUserProperty", Value::Map({{"name", name}, {"value", value}}));
}

void JournalAttribution::TrackEvent(const AttributionEvent& event) {
  Journal::Get().Note("attribution", "TrackEvent", ToValue(event));
}

void JournalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  Value details = ToValue(revenue);
  // Revenue without a placement is noted without the key, not with an empty string.
  if (revenue.placement.empty()) details.Erase("placement");
  Journal::Get().Note("attribution", "TrackAdRevenue", details);
}

void JournalAttribution::SetUserConsent(bool consents) {
  Journal::Get().Note("attribution", "SetUserConsent", Value::Map({{"consents", consents}}));
}

void JournalAttribution::RegisterForAdNetworkAttribution() {
  Journal::Get().Note("attribution", "RegisterForAdNetworkAttribution");
}

void JournalAttribution::UpdateConversionValue(int value) {
  Journal::Get().Note("attribution", "UpdateConversionValue", Value::Map({{"value", value}}));
}

void JournalPushMessaging::Register() {
  Journal::Get().Note("push", "Register");
  // Listeners hear of the token from the queue of `Answers`, not from inside `Register`.
  Answers::Later([this] { tokenReceived.Emit("desktop"); });
}

void JournalNotifications::CancelAll() { Journal::Get().Note("notifications", "CancelAll"); }

void JournalNotifications::Schedule(const Reminder& reminder) {
  // A delay of -1 is dropped without a note; 0 is still noted.
  if (reminder.delaySeconds < 0) return;
  const Color& color = reminder.smallIconColor;
  Journal::Get().Note("notifications", "Schedule",
                      Value::Map({{"delaySeconds", reminder.delaySeconds},
                                  {"title", reminder.title},
                                  {"body", reminder.body},
                                  {"smallIconColor", Value::List({color.r, color.g, color.b, color.a})},
                                  {"smallIcon", reminder.smallIcon},
                                  {"showAppIcon", reminder.showAppIcon}}));
}

void JournalVibration::Pulse() { Journal::Get().Note("vibration", "Pulse"); }

}  // namespace pan
