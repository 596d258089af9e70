/// Counts the ads that an installation has shown, and reports the milestones.
#pragma once

#include "platform/ad_mediation.h"

namespace pan {

void CountInterstitialDisplay(const AdInfo& adInfo);
void CountRewardedDisplay(const AdInfo& adInfo);

}  // namespace pan
