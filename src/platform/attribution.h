#pragma once

#include <string>

#include "engine/base/fields.h"
#include "engine/base/service.h"

namespace pan {

/// An event that the attribution service knows by its token, with one callback parameter.
struct AttributionEvent {
  std::string token;
  std::string parameter;
  std::string value;
  FIELDS(token, parameter, value)
};

struct AdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string unit;
  /// Empty when the ad had none.
  std::string placement;
  FIELDS(source, revenue, currency, network, unit, placement)
};

/// Tells advertisers what the players they brought go on to do.
class Attribution : public Service<Attribution> {
 public:
  virtual ~Attribution() = default;

  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
  virtual void SetUserConsent(bool consents) = 0;

  virtual void RegisterForAdNetworkAttribution() = 0;
  virtual void UpdateConversionValue(int value) = 0;
};

}  // namespace pan
