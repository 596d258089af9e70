#pragma once

#include <optional>

#include "core/keeper.h"

namespace pan {

/// Knows which consent platform the remote configuration asks for.
class ConfigCMPDataController final : public Keeper<ConfigCMPDataController> {
 public:
  /// The platform's own consent form. Any other type asks nothing.
  static constexpr int kConsentForm = 1;

  struct ConfigCMPData {
    int type = 0;
    FIELDS(type)
  };

  static Ref<ConfigCMPDataController> Instance() { return instance; }

  /// When the remote fetch has ended, however it went.
  void LoadDefaultConfigCMPData();
  /// Without a readable record, the player is asked.
  int GetTypeOfCMP() const { return configCMPData ? configCMPData->type : kConsentForm; }

  bool IsLoadComplete = false;

 private:
  std::optional<ConfigCMPData> configCMPData;
};

}  // namespace pan
