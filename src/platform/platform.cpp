/*
 * Builds the services in one struct that lives as long as the `Platform`. The options choose, once
 * at construction, between the desktop and the scripted class for the store, the ads, the opener
 * and reachability; the other services have one class for both kinds of run. Each frame `Update`
 * carries the script's online state to `Http` and then delivers the waiting answers.
 */
#include "platform/platform.h"

#include "engine/net/http.h"
#include "platform/consent_answers.h"
#include "platform/desktop/answers.h"
#include "platform/desktop/desktop_account.h"
#include "platform/desktop/desktop_consent.h"
#include "platform/desktop/desktop_reachability.h"
#include "platform/desktop/desktop_remote_config.h"
#include "platform/desktop/desktop_screen_sleep.h"
#include "platform/desktop/device_facts.h"
#include "platform/desktop/journal_services.h"
#include "platform/journal.h"
#include "platform/scripted/script.h"
#include "platform/scripted/scripted_services.h"
#include "platform/settings.h"

namespace pan {
namespace {

struct JournalSettings {
  std::string file;
  FIELDS(file)
};

DeviceFacts ChooseDeviceFacts(const PlatformOptions& options) {
  if (!options.scripted) return ReadDeviceFacts();
  DeviceFacts facts = ScriptedDeviceFacts();
  // Replaces the id alone; an empty option keeps the one in the scripted facts.
  if (!options.deviceId.empty()) facts.id = options.deviceId;
  return facts;
}

template <class Interface, class Desktop, class Scripted>
std::unique_ptr<Interface> Choose(const PlatformOptions& options) {
  if (options.scripted) return std::make_unique<Scripted>();
  return std::make_unique<Desktop>();
}

}  // namespace

// Members are built in the order they stand here and destroyed in reverse. `options` must stay
// first, since later initializers read it, and `settings` must precede `journal`, which takes its
// file name from a section.
struct Platform::Services {
  const PlatformOptions options;
  Settings settings{options.settingsFile};
  Journal journal{settings.Section<JournalSettings>("journal").file, options.scripted};
  // Null in an ordinary run, which the constructor and `Update` test for.
  std::unique_ptr<Script> script = options.scripted ? std::make_unique<Script>() : nullptr;
  Answers answers;

  Device device{ChooseDeviceFacts(options)};
  DesktopRemoteConfig remoteConfig{options.remoteFile};
  DesktopSocialLogin socialLogin;
  DesktopCloudCopy cloudCopy;
  DesktopConsentForm consentForm;
  DesktopTrackingPrompt trackingPrompt;
  JournalAnalytics analytics;
  JournalAttribution attribution;
  JournalPushMessaging pushMessaging;
  JournalNotifications notifications;
  JournalVibration vibration;
  DesktopScreenSleep screenSleep;

  std::unique_ptr<Store> store = Choose<Store, DesktopStore, ScriptedStore>(options);
  std::unique_ptr<AdMediation> ads = Choose<AdMediation, DesktopAdMediation, ScriptedAdMediation>(options);
  std::unique_ptr<Opener> opener = Choose<Opener, DesktopOpener, ScriptedOpener>(options);
  std::unique_ptr<Reachability> reachability = Choose<Reachability, DesktopReachability, ScriptedReachability>(options);

  explicit Services(const PlatformOptions& options) : options(options) {}
};

Platform::Platform(const PlatformOptions& options) : services(std::make_unique<Services>(options)) {
  if (Script* script = services->script.get()) {
    // `Update` copies this field to `Http` every frame, so without it an offline start would end
    // at the first frame.
    script->online = !options.offline;
    Http::Get().SetOffline(options.offline);
  }
  HandOverConsent();
}

Platform::~Platform() = default;

void Platform::Update() {
  if (services->script) Http::Get().SetOffline(!services->script->online);
  services->answers.Deliver();
}

}  // namespace pan
