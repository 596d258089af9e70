#pragma once

#include "engine/scene/component.h"

namespace pan {

/// Hides its node from a player who has paid to remove the ads.
class NoAdsNoti final : public Component {
  void Start() override;
};

}  // namespace pan
