#pragma once

#include "engine/scene/component.h"
#include "sdk/analytics/qbx_analytics.h"

namespace pan {

/// Forwards the mediation's events to the SDK's ad tracking.
class QBXMaxTracking final : public Component, public SingleInstance<QBXMaxTracking> {
 public:
  /// Before the first scene.
  static void Initialize();
  static void LoadAd(sdk::AdType adType, const std::string& adUnitId);

 private:
  void Awake() override;
};

}  // namespace pan
