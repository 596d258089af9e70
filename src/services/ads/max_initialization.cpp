#include "services/ads/max_initialization.h"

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
  const sdk::QBXSettings& settings = sdk::QBXInitialization::QbxSettings();
  sdk::QBXCore::Instance().SetMAXInfo({settings.maxSdkKey, AdMediation::Get().Version(), settings.androidMAXUnitIds});
}

}  // namespace pan
