#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/base/fields.h"
#include "engine/base/service.h"
#include "engine/base/signal.h"

namespace pan {

enum class AdFormat { Interstitial, Rewarded, Banner, MediumRectangle };
ENUM_NAMES(AdFormat, Interstitial, Rewarded, Banner, MediumRectangle);

/// One ad, as its network describes it.
struct AdInfo {
  std::string networkName;
  std::string adUnitId;
  std::string adFormat;
  std::string placement;
  /// In US dollars.
  double revenue = 0;
};

struct AdError {
  std::string adUnitId;
  std::string message;
};

struct MediationConfiguration {
  std::string countryCode;
};

/// What happens to the ads of one format. A shown ad ends with either `displayFailed` or `hidden`, and
/// `rewardReceived` comes before `hidden`.
struct AdEvents {
  Signal<const AdInfo&> loaded;
  Signal<const AdError&> loadFailed;
  Signal<const AdInfo&> displayed;
  Signal<const AdError&> displayFailed;
  Signal<const AdInfo&> clicked;
  Signal<const AdInfo&> revenuePaid;
  Signal<const AdInfo&> rewardReceived;
  Signal<const AdInfo&> hidden;
};

/// Loads and shows ads. A full-screen ad runs on real time and takes all input.
class AdMediation : public Service<AdMediation> {
 public:
  virtual ~AdMediation() = default;

  virtual void Initialize(const std::string& sdkKey, std::function<void(const MediationConfiguration&)> done) = 0;
  virtual std::string Version() const = 0;
  virtual void SetUserConsent(bool consents) = 0;

  virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  AdEvents& Events(AdFormat format) { return events.at(static_cast<size_t>(format)); }

 private:
  std::array<AdEvents, ListEnum(AdFormat{}).values.size()> events;
};

}  // namespace pan
