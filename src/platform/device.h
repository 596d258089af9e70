#pragma once

#include <string>

#include "engine/base/service.h"

namespace pan {

/// Facts about this device and this build.
struct DeviceFacts {
  /// Made up at the first start and kept with the player's data.
  std::string id;
  std::string name;
  std::string model;
  /// The class of device: "Desktop" or "Handheld".
  std::string type;
  /// "Linux", "Android" and so on.
  std::string platform;
  std::string operatingSystemFamily;
  std::string processorType;
  int processorCount = 0;
  int systemMemoryMb = 0;
  std::string appVersion;
  std::string appIdentifier;

  bool IsAndroid() const { return EqualsIgnoringCase(platform, "android"); }
};

class Device : public Service<Device> {
 public:
  explicit Device(DeviceFacts facts) : facts(std::move(facts)) {}

  const DeviceFacts& Facts() const { return facts; }

 private:
  DeviceFacts facts;
};

}  // namespace pan
