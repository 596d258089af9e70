/// The services that have nobody to talk to on a desktop, and write to the `Journal` instead.
#pragma once

#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/notifications.h"
#include "platform/push_messaging.h"
#include "platform/vibration.h"

namespace pan {

// An event is noted whole, its parameters in a map of their own.
class JournalAnalytics final : public Analytics {
 public:
  void LogEvent(const std::string& name, const Parameters& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
};

// Keeps no consent state: a refusal is noted, and later events are noted all the same.
class JournalAttribution final : public Attribution {
 public:
  void TrackEvent(const AttributionEvent& event) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;
  void SetUserConsent(bool consents) override;
  void RegisterForAdNetworkAttribution() override;
  void UpdateConversionValue(int value) override;
};

// The one service here that answers, with a made-up token.
class JournalPushMessaging final : public PushMessaging {
 public:
  void Register() override;
};

// Keeps no list of reminders, so `CancelAll` has nothing to remove and is only noted.
class JournalNotifications final : public Notifications {
 public:
  void CancelAll() override;
  void Schedule(const Reminder& reminder) override;
};

// A pulse leaves a note without details.
class JournalVibration final : public Vibration {
 public:
  void Pulse() override;
};

}  // namespace pan
