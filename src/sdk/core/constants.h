#pragma once

#include <string_view>

#include "engine/base/per_run.h"

namespace pan::sdk {

/// The SDK-wide values. The login answer may replace the numbers.
struct Constants {
  static constexpr std::string_view SdkVersion = "1.2.3.9";
  static constexpr std::string_view EventFolder = "EventData";
  static constexpr std::string_view LoginFolder = "LoginData";

  /// Events to a batch.
  static inline PerRun<int> LogBatchSize{10};
  /// Seconds between two ranking scores.
  static inline PerRun<int> DelayTimeSendScore{20};
  /// Seconds between two play-time reports; 0 for none.
  static inline PerRun<int> DelaySendTimePlay{0};
};

}  // namespace pan::sdk
