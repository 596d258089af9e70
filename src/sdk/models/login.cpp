/*
 * Fills a login record from the clock and the device's facts; the describing constructor runs the
 * default one first, which sets the date and the offset.
 */
#include "sdk/models/login.h"

#include "engine/time/wall_clock.h"
#include "platform/device.h"
#include "sdk/core/utils.h"

namespace pan::sdk {

LoginInfo::LoginInfo() : loginDate(WallClock::UtcNow().Ticks()), utcOffset(Utils::GetUtcOffsetString()) {}

LoginInfo::LoginInfo(std::string_view appId, int os) : LoginInfo() {
  const DeviceFacts& device = Device::Get().Facts();
  this->appId = Trim(appId);
  this->os = os;
  deviceId = device.id;
  version = device.appVersion;
  // For kOsWeb the name stays empty; IsValid does not ask for it, so the record can still be
  // valid.
  if (os != kOsWeb) pkName = device.appIdentifier;
  deviceName = device.name;
  deviceModel = device.model;
  deviceType = device.type;
  operatingSystemFamily = device.operatingSystemFamily;
  processorType = device.processorType;
  processorCount = device.processorCount;
  systemMemorySize = device.systemMemoryMb;
}

}  // namespace pan::sdk
