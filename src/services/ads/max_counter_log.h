#pragma once

#include <set>
#include <string>

#include "engine/base/per_run.h"

namespace pan {

/// The funnel counters of one kind of ad, from its first load to its first showing.
struct AdFunnel {
  const char* load;
  const char* loadSuccess;
  const char* show;
  const char* showSuccess;
};

/// Tells the SDK how many seconds into the run the mediation first reached each step.
class QBXMaxCounterLog {
 public:
  static constexpr const char* counterType = "Max_LoadAd";

  static constexpr const char* kStartInit = "00.Start_Init";
  static constexpr const char* kInitSuccess = "01.Init_Success";
  static constexpr AdFunnel kRewarded{.load = "02.First_Rewarded_Load",
                                      .loadSuccess = "03.First_Rewarded_Load_Success",
                                      .show = "04.First_Rewarded_Show",
                                      .showSuccess = "04_01.First_Rewarded_Show_Success"};
  static constexpr AdFunnel kInterstitial{.load = "05.First_Inter_Load",
                                          .loadSuccess = "06.First_Inter_LoadSuccess",
                                          .show = "07.First_Inter_Show",
                                          .showSuccess = "07_01.First_Inter_Show_Success"};

  /// Each name is sent once a run.
  static void CounterLog(const std::string& parameterName);

 private:
  static inline PerRun<std::set<std::string>> dict;
};

}  // namespace pan
