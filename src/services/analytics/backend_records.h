/// The bodies that travel to and from the game's own backend.
#pragma once

#include <string>

#include "engine/base/fields.h"

namespace pan {

/// The settings' "backend".
struct BackendSettings {
  std::string address;
  std::string appId;
  FIELDS(address, appId)

  /// An empty address becomes the one that the settings give the SDK's main API.
  static BackendSettings Read();
};

/// Who is calling. It fills itself in.
struct ClientIdentity {
  ClientIdentity();

  std::string appId;
  std::string deviceId;
  std::string version;
  /// "1" on Android, "2" elsewhere.
  std::string os;
  FIELDS(appId, deviceId, version, os)
};

struct LoginInfo : ClientIdentity {
  using BaseRecord = ClientIdentity;

  std::string lang = "en";
  FIELDS(lang)
};

struct LoginResponse {
  std::string accessToken;
  FIELDS(accessToken)
};

/// The start of every event's body.
struct DeviceInfoTracking : ClientIdentity {
  using BaseRecord = ClientIdentity;
  DeviceInfoTracking();

  std::string deviceName;
  std::string iapType;
  // The backend expects the text, not a JSON null.
  std::string facebookId = "null";
  std::string firebaseId = "null";
  FIELDS(deviceName, iapType, facebookId, firebaseId)
};

struct LevelTracking : DeviceInfoTracking {
  using BaseRecord = DeviceInfoTracking;
  LevelTracking(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}

  std::string name;
  /// "start", "win", "lose" or "quit".
  std::string value;
  FIELDS(name, value)
};

struct FirstWinTracking : LevelTracking {
  using BaseRecord = LevelTracking;
  FirstWinTracking(std::string name, std::string value, int numstr)
      : LevelTracking(std::move(name), std::move(value)), numstr(numstr) {}

  int numstr;
  FIELDS(numstr)
};

struct IapMessageLog : DeviceInfoTracking {
  using BaseRecord = DeviceInfoTracking;
  IapMessageLog(std::string eventName, std::string pName, std::string pValue, int amount)
      : eventName(std::move(eventName)), pName(std::move(pName)), pValue(std::move(pValue)), amount(amount) {}

  /// What every completed purchase sends.
  static IapMessageLog PurchaseDone(std::string productId) {
    return {"log_inapp_done", "source", std::move(productId), 1};
  }

  std::string eventName;
  std::string pName;
  std::string pValue;
  int amount;
  FIELDS(eventName, pName, pValue, amount)
};

}  // namespace pan
