#pragma once

#include <string>
#include <vector>

#include "sdk/models/app_info.h"

namespace pan::sdk {

/// The settings' "QBXSettings". Without an `appId` the SDK stays off. See docs/backend.md.
struct QBXSettings {
  static QBXSettings LoadSettings();

  /// From the Android lists; the last unit of a name counts. An unknown name is logged, and gives null.
  const MAXAdUnit* GetMAXAdUnit(std::string_view name) const;
  const AdmobAdUnit* GetAdmobAdUnit(std::string_view name) const;

  /// Whether to fetch the configuration and log in once the first scene has loaded.
  bool autoInit = true;
  std::string appId;
  bool logRuntime = false;
  /// Seconds.
  int requestTimeOut = 2;
  /// The sender's periods after a success and after a failure, in milliseconds.
  int backgroundInterval = 5000;
  int backgroundIntervalMax = 10000;

  bool isMaxEnable = false;
  std::string maxSdkKey;
  std::vector<MAXAdUnit> androidMAXUnitIds;
  std::vector<MAXAdUnit> iosMAXUnitIds;

  bool isAdmobEnable = false;
  std::string admobSDKVersion;
  std::string AdMobAndroidAppId;
  std::string AdMobIosAppId;
  std::vector<AdmobAdUnit> androidAdmobUnitIds;
  std::vector<AdmobAdUnit> iosAdmobUnitIds;

  std::string firebaseSDKVersion;

  FIELDS(autoInit, appId, logRuntime, requestTimeOut, backgroundInterval, backgroundIntervalMax, isMaxEnable, maxSdkKey,
         androidMAXUnitIds, iosMAXUnitIds, isAdmobEnable, admobSDKVersion, AdMobAndroidAppId, AdMobIosAppId,
         androidAdmobUnitIds, iosAdmobUnitIds, firebaseSDKVersion)
};

}  // namespace pan::sdk
