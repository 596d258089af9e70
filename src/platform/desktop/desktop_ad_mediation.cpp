/*
 * Stands in for an ad network: a load puts the format and unit id in `loaded`, and a show takes
 * them out again and puts up a placeholder. Events go out through `Answers`, after the call that
 * caused them has returned. `Fills` and `Present` are virtual, so a subclass can choose what loads
 * and how it appears while keeping the bookkeeping and the reports.
 */
#include "platform/desktop/desktop_ad_mediation.h"

#include "platform/desktop/answers.h"
#include "platform/desktop/sheets.h"
#include "platform/journal.h"
#include "platform/settings.h"

namespace pan {
namespace {

void NoteAbout(std::string_view call, AdFormat format, const std::string& adUnitId) {
  Journal::Get().Note("ads", call, Value::Map({{"format", EnumName(format)}, {"adUnitId", adUnitId}}));
}

}  // namespace

DesktopAdMediation::DesktopAdMediation() : options(Settings::Get().Section<Options>("ads")) {}

void DesktopAdMediation::Initialize(const std::string&, std::function<void(const MediationConfiguration&)> done) {
  Journal::Get().Note("ads", "Initialize");
  Answers::Post(std::move(done), MediationConfiguration{});
}

void DesktopAdMediation::SetUserConsent(bool consents) {
  Journal::Get().Note("ads", "SetUserConsent", Value::Map({{"consents", consents}}));
}

bool DesktopAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
  return loaded.contains({format, adUnitId});
}

void DesktopAdMediation::Load(AdFormat format, const std::string& adUnitId) {
  NoteAbout("Load", format, adUnitId);
  // Whether it fills is known when the answer comes, as with a network.
  Answers::Later([=, this] {
    if (!Fills(format)) return Events(format).loadFailed.Emit({adUnitId, "no fill"});
    // Entered before the event goes out, so a listener can call `Show` at once. The set holds one
    // entry per format and unit, so two loads still give one show.
    loaded.emplace(format, adUnitId);
    Events(format).loaded.Emit(Describe(format, adUnitId));
  });
}

// Banners and medium rectangles never fill here; their loads end in `loadFailed`.
bool DesktopAdMediation::Fills(AdFormat format) const {
  return format == AdFormat::Rewarded || (format == AdFormat::Interstitial && options.interstitials);
}

void DesktopAdMediation::Show(AdFormat format, const std::string& adUnitId) {
  NoteAbout("Show", format, adUnitId);
  if (!IsReady(format, adUnitId)) return ReportDisplayFailed(format, adUnitId, "no ad is loaded");
  // An ad is used up as it is shown, not when it closes: a second `Show` without a new `Load` ends
  // in `displayFailed`.
  loaded.erase({format, adUnitId});
  Present(format, adUnitId);
}

void DesktopAdMediation::ShowBanner(const std::string& adUnitId) { NoteAbout("Show", AdFormat::Banner, adUnitId); }

void DesktopAdMediation::HideBanner(const std::string& adUnitId) { NoteAbout("Hide", AdFormat::Banner, adUnitId); }

void DesktopAdMediation::Present(AdFormat format, const std::string& adUnitId) {
  ShowAdPlaceholder(format, [=, this](bool finished) { ReportClosed(format, adUnitId, finished); });
  ReportDisplayed(format, adUnitId);
}

void DesktopAdMediation::ReportDisplayed(AdFormat format, const std::string& adUnitId) {
  // The description is built now and captured by value, since the lambda outlives this call and
  // its reference parameters.
  Answers::Later([this, format, ad = Describe(format, adUnitId)] {
    Events(format).displayed.Emit(ad);
    Events(format).revenuePaid.Emit(ad);
  });
}

void DesktopAdMediation::ReportClosed(AdFormat format, const std::string& adUnitId, bool finished) {
  Answers::Later([this, format, finished, ad = Describe(format, adUnitId)] {
    // The reward goes first, and just for a rewarded ad that was finished. `hidden` follows either
    // way, so an ad that was broken off still reports its end.
    if (finished && format == AdFormat::Rewarded) Events(format).rewardReceived.Emit(ad);
    Events(format).hidden.Emit(ad);
  });
}

void DesktopAdMediation::ReportDisplayFailed(AdFormat format, const std::string& adUnitId, const std::string& why) {
  Answers::Later([=, this] { Events(format).displayFailed.Emit({adUnitId, why}); });
}

// Each ad gets the same revenue, taken from the settings, and `placement` stays empty.
AdInfo DesktopAdMediation::Describe(AdFormat format, const std::string& adUnitId) const {
  return {.networkName = "Placeholder",
          .adUnitId = adUnitId,
          .adFormat = std::string(EnumName(format)),
          .revenue = options.revenue};
}

}  // namespace pan
