/// The device login. Both records travel as MessagePack arrays, so the order of their fields is the wire format.
#pragma once

#include <string>

#include "engine/base/fields.h"
#include "sdk/core/constants.h"

namespace pan::sdk {

/// The backend's platform codes.
constexpr int kOsAndroidAndOthers = 1;
constexpr int kOsWeb = 3;

struct LoginInfo {
  LoginInfo();
  /// Describes this device.
  explicit LoginInfo(std::string_view appId, int os = kOsAndroidAndOthers);

  bool IsValid() const { return !appId.empty() && !deviceId.empty() && !version.empty(); }

  std::string appId;
  std::string deviceId;
  std::string version;
  int os = 0;
  std::string pkName;
  std::string sdkVersion{Constants::SdkVersion};
  std::string deviceName;
  std::string deviceModel;
  std::string deviceType;
  std::string operatingSystemFamily;
  std::string processorType;
  int processorCount = 0;
  int systemMemorySize = 0;
  std::string userClassify;
  /// UTC ticks.
  int64_t loginDate;
  std::string countryCode;
  std::string installChannel;
  std::string utcOffset;
  FIELDS(appId, deviceId, version, os, pkName, sdkVersion, deviceName, deviceModel, deviceType, operatingSystemFamily,
         processorType, processorCount, systemMemorySize, userClassify, loginDate, countryCode, installChannel,
         utcOffset)
};

struct LoginResponse {
  std::string accessToken;
  /// UTC ticks, as is `createdAt`.
  int64_t utcTime = 0;
  std::string userId;
  int logBatchSize = Constants::LogBatchSize;
  int delayTimeSendScore = Constants::DelayTimeSendScore;
  int delaySendTimePlay = Constants::DelaySendTimePlay;
  bool isTest = false;
  bool isNew = false;
  bool allowTracking = false;
  int64_t createdAt = 0;
  FIELDS(accessToken, utcTime, userId, logBatchSize, delayTimeSendScore, delaySendTimePlay, isTest, isNew,
         allowTracking, createdAt)
};

/// What we need of the IP-information service's answer.
struct GeoInfo {
  std::string country;
  FIELDS(country)
};

}  // namespace pan::sdk
