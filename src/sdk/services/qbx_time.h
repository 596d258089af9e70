#pragma once

#include "engine/time/date_time.h"
#include "sdk/core/request_info.h"

namespace pan::sdk {

/// The server's clock, which a player cannot set.
struct QBXTime {
  static void GetUTCTime(std::function<void(DateTime)> onSuccess, TextCallback onFail);
};

}  // namespace pan::sdk
