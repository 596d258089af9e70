#pragma once

#include <functional>

#include "core/keeper.h"

namespace pan {

/// Runs the platform's consent form once a run, with the game's clock stopped while it is up.
class UMPManager final : public Keeper<UMPManager> {
 public:
  using Callback = std::function<void()>;

  static Ref<UMPManager> Instance() { return instance; }

  /// `callback` runs when the flow ends with ads allowed, or with an error.
  void InitUMP(Callback callback, Callback pauseFunc, Callback resumeFunc);
  void Init();

 private:
  void Start() override;
  Routine AskOnceConfigured();
  void OnInformationUpdated(const std::string& error);
  void OnFormDismissed(const std::string& error);
  void StopClock();
  void RestoreClock();

  Callback _callback;
  Callback _pauseFunc;
  Callback _resumeFunc;
  float earlierScale = 1;

  /// Ask as if in the European Economic Area.
  bool _isDebug = false;
  std::vector<std::string> _testDeviceIds;
  FIELDS(_isDebug, _testDeviceIds)
};

}  // namespace pan
