/*
 * Makes the four ad server requests, all of which need a login, and turns the replies into values
 * for callbacks. Where a reply is read, an unreadable one is replaced by a default. A failed
 * request also gives a default for the configuration and the source, but goes to the error
 * callback for campaigns and interactions.
 */
#include "sdk/ads/qbx_ads.h"

#include "sdk/services/service_request.h"

namespace pan::sdk {
namespace {

struct ActionAdsData {
  std::string campId;
  AdsActionType act;
  QBXAdsType type;
  FIELDS(campId, act, type)
};

}  // namespace

void QBXAds::GetConfig(std::function<void(const AdsConfig&)> callBack) {
  const auto read = [callBack](const std::string& body) {
    Notify(callBack, QBXSerializer::Deserialize<AdsConfig>(body).value_or(AdsConfig{}));
  };
  Send(RequestInfo(Address(Role::Ads, "/api/ads/config")), Login::Required, read,
       [callBack](int, const std::string&) { Notify(callBack, AdsConfig{}); });
}

void QBXAds::LoadAds(QBXAdsType type, std::function<void(const Campaign&)> onComplete, ErrorCallback errorCallback) {
  const auto read = [onComplete](const std::string& body) {
    // An unreadable body becomes a campaign without ads and does not reach errorCallback.
    Notify(onComplete, QBXSerializer::Deserialize<Campaign>(body).value_or(Campaign{}));
  };
  // The type goes as its number, so AdFullLandscape is sent as type=5; renumbering the enum would
  // change the request.
  const RequestInfo request(Address(Role::Ads, "/api/ads/load?type={}", static_cast<int>(type)));
  Send(request, Login::Required, read, std::move(errorCallback));
}

void QBXAds::ActionAds(AdsActionType act, QBXAdsType type, const std::string& campId, Callback onComplete,
                       ErrorCallback errorCallback) {
  const auto read = [onComplete](const std::string&) { Notify(onComplete); };
  Send(Post(Address(Role::Ads, "/api/ads/interact"), ActionAdsData{campId, act, type}), Login::Required, read,
       std::move(errorCallback));
}

void QBXAds::GetAdSource(QBXAdsType type, std::function<void(AdSourceType)> onComplete) {
  const auto read = [onComplete](const std::string& body) {
    // The body is a bare number: 0 is InHouse and 1 is OutHouse. Other numbers are cast as they
    // are, and QBXAdManager treats them like OutHouse.
    const std::optional<int> number = ParseNumber<int>(body);
    // Guarded, or a failure while showing an ad would come back below and show a second one.
    Guarded([&] { Notify(onComplete, number ? static_cast<AdSourceType>(*number) : AdSourceType::OutHouse); });
  };
  const RequestInfo request(Address(Role::Ads, "/api/ads/getAdSource?type={}", static_cast<int>(type)));
  Send(request, Login::Required, read,
       [onComplete](int, const std::string&) { Notify(onComplete, AdSourceType::OutHouse); });
}

}  // namespace pan::sdk
