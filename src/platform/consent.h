#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/service.h"

namespace pan {

struct ConsentRequest {
  bool underAgeOfConsent = false;
  /// Ask as if the device were in the European Economic Area.
  bool debugGeographyEea = false;
  std::vector<std::string> testDeviceIds;
};

/// The consent form that ads need in some regions. It hands the answer to the ad and attribution services itself.
class ConsentForm : public Service<ConsentForm> {
 public:
  /// `error` is empty when all went well.
  using Done = std::function<void(const std::string& error)>;

  virtual ~ConsentForm() = default;

  virtual void UpdateInformation(const ConsentRequest& request, Done done) = 0;
  virtual void ShowIfRequired(Done dismissed) = 0;
  virtual bool CanRequestAds() const = 0;
};

}  // namespace pan
