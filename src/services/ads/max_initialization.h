#pragma once

#include <optional>

#include "engine/base/per_run.h"
#include "platform/ad_mediation.h"

namespace pan {

/// Starts the ad mediation, and remembers when it is ready.
class QBXMaxInitialization {
 public:
  /// Before the first scene.
  static void InitMaxSDK();

  static bool IsInitSuccess() { return _sdkConfiguration->has_value(); }
  static MediationConfiguration GetSdkConfiguration() { return _sdkConfiguration->value_or(MediationConfiguration{}); }

 private:
  static inline PerRun<std::optional<MediationConfiguration>> _sdkConfiguration;
};

/// Describes the mediation to the SDK.
class QBXMaxInfo {
 public:
  static constexpr const char* pluginVersion = "0.0.0.6";
  static std::string GetPluginVersion() { return pluginVersion; }

  static void SetMaxInfo();
};

}  // namespace pan
