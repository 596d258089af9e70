/*
 * Remembers each name before sending the time, so that later calls with it return at once.
 */
#include "services/ads/max_counter_log.h"

#include "engine/time/time.h"
#include "sdk/analytics/qbx_analytics.h"

namespace pan {

void QBXMaxCounterLog::CounterLog(const std::string& parameterName) {
  if (!dict->insert(parameterName).second) return;
  // The cast drops the fraction: 12.9 is sent as 12.
  sdk::QBXAnalytics::CounterLog({{parameterName, static_cast<int64_t>(Time::Now())}}, counterType, "", "", "", "");
}

}  // namespace pan
