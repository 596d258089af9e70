#include "services/ads/max_initialization.h"

#include "engine/base/log.h"
#include "sdk/core/qbx_core.h"
#include "sdk/core/qbx_initialization.h"
#include "services/ads/max_counter_log.h"

namespace pan {

void QBXMaxInitialization::InitMaxSDK() {
  QBXMaxCounterLog::CounterLog(QBXMaxCounterLog::kStartInit);
  const std::string& key = sdk::QBXInitialization::QbxSettings().maxSdkKey;
  AdMediation::Get().Initialize(key, [](const MediationConfiguration& configuration) {
    _sdkConfiguration = configuration;
    QBXMaxCounterLog::CounterLog(QBXMaxCounterLog::kInitSuccess);
  });
}

void QBXMaxInfo::SetMaxInfo() {
  // Describing the mediation is worth no more than a log line: a fault here must not keep the services from starting.
  try {
    const sdk::QBXSettings& settings = sdk::QBXInitialization::QbxSettings();
    sdk::QBXCore::Instance().SetMAXInfo({settings.maxSdkKey, AdMediation::Get().Version(), settings.androidMAXUnitIds});
  } catch (const std::exception& error) {
    Log::Error("SetMaxInfo error: {}", error.what());
  }
}

}  // namespace pan
