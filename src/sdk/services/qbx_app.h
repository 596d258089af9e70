#pragma once

#include <string>

#include "sdk/core/request_info.h"
#include "sdk/models/app_info.h"

namespace pan::sdk {

struct UpdateInfo {
  /// 1 when the player must update, 0 when they may.
  int forceUpdate = 0;
  std::string version;
  std::string message;
  std::string link;
  FIELDS(forceUpdate, version, message, link)
};

/// The backend's view of this build. Neither call needs a login.
struct QBXApp {
  static void GetUpdate(const std::string& lang, std::function<void(const UpdateInfo&)> onSuccess,
                        Callback nothingUpdateCallBack, ErrorCallback errorCallback);
  static void SetSDKVersion(const SDKVersion& sdkVersion, Callback onSuccess = {}, ErrorCallback errorCallback = {});
};

/// A tester's device shows the backend how its partner services are set up.
struct QBXTester {
  static void SendAppInfo(AppInfo appInfo);
};

}  // namespace pan::sdk
