/*
 * Fills the records sent to the backend from settings, device facts and prefs at the moment each
 * is built, so a record kept for later can go stale.
 */
#include "services/analytics/backend_records.h"

#include "core/prefs.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "sdk/core/domain_helper.h"

namespace pan {

BackendSettings BackendSettings::Read() {
  // Held by value, so the fallback address below doesn't get into the settings themselves.
  auto backend = Settings::Get().Section<BackendSettings>("backend");
  if (backend.address.empty()) backend.address = Settings::Get().Section<sdk::ServerSettings>("QBXServers").qbxProd;
  return backend;
}

ClientIdentity::ClientIdentity()
    : appId(BackendSettings::Read().appId),
      deviceId(Device::Get().Facts().id),
      version(Device::Get().Facts().appVersion),
      os(Device::Get().Facts().IsAndroid() ? "1" : "2") {}

DeviceInfoTracking::DeviceInfoTracking() : deviceName(Device::Get().Facts().model), iapType(prefs::kPayingType.Get()) {}

}  // namespace pan
