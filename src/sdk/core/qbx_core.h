#pragma once

#include "sdk/core/qbx_behaviour.h"

namespace pan::sdk {

/// The SDK as the game sees it: one component that lasts for the run. `QBXInitialization` makes it.
class QBXCore final : public QBXBehaviour {
 public:
  /// While the SDK is off this is a decoy that takes every call and does nothing, so the game need not check.
  static QBXCore& Instance();

  bool IsDecoy() const { return isDecoy; }

 private:
  void Awake() override;
  LoginInfo MakeLoginInfo(const std::string& appId) const override { return LoginInfo(appId, kOsAndroidAndOthers); }

  static inline Ref<QBXCore> instance;
  bool isDecoy = false;
};

}  // namespace pan::sdk
