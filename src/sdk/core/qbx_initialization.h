#pragma once

#include "sdk/core/qbx_settings.h"

namespace pan::sdk {

/// How an application starts the SDK.
class QBXInitialization {
 public:
  /// Call once, after the platform is made and before the first scene loads. With an `appId` it makes the core, which
  /// with `autoInit` fetches its configuration and logs in when that scene has loaded.
  static void Start();
  /// The same with these settings in place of the settings file's.
  static void Start(QBXSettings settings);

  static const QBXSettings& QbxSettings();
};

}  // namespace pan::sdk
