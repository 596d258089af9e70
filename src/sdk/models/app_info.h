/// What the game tells the backend about the partner services it is set up for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/fields.h"

namespace pan::sdk {

// Counted from 1, so Banner is 1 and AppOpen 7. AdmobAdFormat numbers the same formats differently
// (its AppOpen is 1), so a number from one enum means something else in the other.
enum class MAXAdFormat { Banner = 1, Interstitial, MREC, Native, Rewarded, CollapsibleBanner, AppOpen };
// Repeats the enumerators by hand, so a format added above has to be added here too.
ENUM_NAMES(MAXAdFormat, Banner, Interstitial, MREC, Native, Rewarded, CollapsibleBanner, AppOpen);

enum class AdmobAdFormat {
  AppOpen = 1,
  Banner,
  Interstitial,
  NativeAd,
  Rewarded,
  RewardedIntersitial,
  CollapsibleBanner,
  Banner300x250
};
ENUM_NAMES(AdmobAdFormat, AppOpen, Banner, Interstitial, NativeAd, Rewarded, RewardedIntersitial, CollapsibleBanner,
           Banner300x250);

// The format is a template parameter, so a MAX unit cannot be given an AdMob format by mistake.
template <class Format>
struct AdUnit {
  std::string adName;
  std::string adUnitId;
  // Starts at 0, which neither enum names, so a format that was not set does not pass for the
  // first one.
  Format adFormat{};
  FIELDS(adName, adUnitId, adFormat)
};
using MAXAdUnit = AdUnit<MAXAdFormat>;
using AdmobAdUnit = AdUnit<AdmobAdFormat>;

struct AdjustInfo {
  // The constructor below suppresses the implicit default one, so it has to be asked for.
  AdjustInfo() = default;
  // Blanks around the token and the version are cut off, but `environment` is taken as it comes.
  AdjustInfo(std::string_view appTokenKey, std::string environment, std::string_view sdkVersion)
      : appTokenKey(Trim(appTokenKey)), environment(std::move(environment)), sdkVersion(Trim(sdkVersion)) {}

  std::string appTokenKey;
  std::string environment;
  std::string sdkVersion;
  FIELDS(appTokenKey, environment, sdkVersion)
};

// Has no constructor, so unlike AdjustInfo and MAXInfo it keeps its strings untrimmed.
struct IronSourceInfo {
  std::string appKey;
  std::string sdkVersion;
  FIELDS(appKey, sdkVersion)
};

struct MAXInfo {
  MAXInfo() = default;
  MAXInfo(std::string_view sdkKey, std::string_view sdkVersion, std::vector<MAXAdUnit> adUnits)
      : sdkKey(Trim(sdkKey)), sdkVersion(Trim(sdkVersion)), adUnits(std::move(adUnits)) {}

  std::string sdkKey;
  std::string sdkVersion;
  std::vector<MAXAdUnit> adUnits;
  FIELDS(sdkKey, sdkVersion, adUnits)
};

struct AdmobInfo {
  std::string admobAppId;
  std::vector<AdmobAdUnit> adUnits;
  FIELDS(admobAppId, adUnits)
};

struct FacebookInfo {
  std::string appId;
  std::string clientToken;
  FIELDS(appId, clientToken)
};

/// The report of a tester's device. It holds keys, so it is never logged.
struct AppInfo {
  // An empty optional is distinct from a record whose strings are empty.
  std::optional<AdjustInfo> adjustInfo;
  std::optional<IronSourceInfo> ironSourceInfo;
  std::optional<MAXInfo> maxInfo;
  std::optional<AdmobInfo> admobInfo;
  std::optional<FacebookInfo> facebookInfo;
  // QBXApp's neighbour QBXTester::SendAppInfo overwrites this with the login's `pkName`, whatever
  // the caller put in.
  std::string packageName;
  FIELDS(adjustInfo, ironSourceInfo, maxInfo, admobInfo, facebookInfo, packageName)
};

/// The versions reported after each login.
struct SDKVersion {
  // Compares every field, so a single changed version makes two reports unequal.
  bool operator==(const SDKVersion&) const = default;

  std::string qbxSdk;
  std::string adjustSdk;
  std::string ironSourceSdk;
  std::string maxSdk;
  std::string admobSdk;
  std::string firebaseSdk;
  std::string facebookSdk;
  /// The backend's key for the engine's version.
  std::string unityVersion;
  FIELDS(qbxSdk, adjustSdk, ironSourceSdk, maxSdk, admobSdk, firebaseSdk, facebookSdk, unityVersion)
};

}  // namespace pan::sdk
