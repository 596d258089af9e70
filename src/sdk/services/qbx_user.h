#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/fields.h"
#include "engine/data/value.h"
#include "sdk/core/request_info.h"

namespace pan::sdk {

enum class PropertyPreset {
  name,
  avatar,
  facebookId,
  email,
  firebaseId,
  lang,
  userType,
  fcmToken,
  scene,
  deviceName,
  qbxid,
  receiveData
};
ENUM_NAMES(PropertyPreset, name, avatar, facebookId, email, firebaseId, lang, userType, fcmToken, scene, deviceName,
           qbxid, receiveData);

struct Property {
  PropertyPreset name;
  Value value;
};

struct UserProperties {
  /// A map, or null.
  Value data;
  double iapRevenue = 0;
  FIELDS(data, iapRevenue)
};

/// What the backend keeps about the player. While the SDK is off these do nothing.
class QBXUser {
 public:
  /// Sent at once, or gathered until the device is online and logged in:
  /// `SetUserProperties({{PropertyPreset::lang, "en"}})`.
  static void SetUserProperties(std::initializer_list<Property> properties);
  /// The same for a map with any keys.
  static void SetUserProperties(const Value& parameters);

  /// The answer's text for those fields; for all of them when there are none.
  static void GetProperties(const std::vector<PropertyPreset>& fields, TextCallback onSuccess,
                            ErrorCallback errorCallBack);
  static void GetProperties(std::function<void(const UserProperties&)> onSuccess, ErrorCallback errorCallBack);

  static void UpdateInstallChannel(const std::string& installChannel, const std::string& userClassify,
                                   ErrorCallback errorCallBack = {});
};

}  // namespace pan::sdk
