#pragma once

#include <set>
#include <utility>

#include "platform/ad_mediation.h"

namespace pan {

/// Has a placeholder for every rewarded ad, and for interstitials when the settings ask for them. It has no banners.
class DesktopAdMediation : public AdMediation {
 public:
  DesktopAdMediation();

  void Initialize(const std::string& sdkKey, std::function<void(const MediationConfiguration&)> done) override;
  std::string Version() const override { return "desktop"; }
  void SetUserConsent(bool consents) override;

  bool IsReady(AdFormat format, const std::string& adUnitId) const override;
  void Load(AdFormat format, const std::string& adUnitId) override;
  void Show(AdFormat format, const std::string& adUnitId) override;

  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;

 protected:
  /// Whether a load of that format succeeds.
  virtual bool Fills(AdFormat format) const;
  /// Puts a loaded ad on the screen, and reports with the three steps below.
  virtual void Present(AdFormat format, const std::string& adUnitId);

  void ReportDisplayed(AdFormat format, const std::string& adUnitId);
  void ReportClosed(AdFormat format, const std::string& adUnitId, bool finished);
  void ReportDisplayFailed(AdFormat format, const std::string& adUnitId, const std::string& why);

 private:
  AdInfo Describe(AdFormat format, const std::string& adUnitId) const;

  struct Options {
    bool interstitials = false;
    /// What each placeholder claims to have earned, in US dollars.
    double revenue = 0;
    FIELDS(interstitials, revenue)
  };

  Options options;
  std::set<std::pair<AdFormat, std::string>> loaded;
};

}  // namespace pan
