#pragma once

#include <functional>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/ref.h"

namespace pan {

using AdCallback = std::function<void()>;

/// A callback that calls a screen's member, unless the screen has gone by then.
template <class Screen>
AdCallback WhileAlive(Screen& screen, void (Screen::*member)()) {
  return [handle = Ref<Screen>(screen), member] {
    if (handle) (*handle.*member)();
  };
}

/// Runs and forgets a screen's callback. A fault in it is logged, and does not keep the game from resuming.
inline void CallOnce(AdCallback& callback) {
  if (const AdCallback call = std::exchange(callback, {})) Guarded(call);
}

/// A source of full-screen ads. Asked to show one that it does not have, it calls nothing back.
class IAdsInterface {
 public:
  virtual bool IsVideoRewardAdsReady() = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowVideoAds(AdCallback onUserEarnedReward, AdCallback onAdClosed) = 0;
  virtual bool IsInterstitialAdsReady() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(AdCallback onAdClosed) = 0;

 protected:
  ~IAdsInterface() = default;
};

}  // namespace pan
