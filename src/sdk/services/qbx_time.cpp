/*
 * Asks the server for the UTC time as a tick count; a login is optional.
 */
#include "sdk/services/qbx_time.h"

#include "sdk/services/service_request.h"

namespace pan::sdk {

void QBXTime::GetUTCTime(std::function<void(DateTime)> onSuccess, TextCallback onFail) {
  const auto read = [onSuccess, onFail](const std::string& body) {
    const std::optional<int64_t> ticks = ParseNumber<int64_t>(body);
    const DateTime time = DateTime::FromTicks(ticks.value_or(0));
    // Text that is no number leaves ticks empty, which equals no count, so the fallback 0 cannot
    // pass as a time.
    time.Ticks() == ticks ? Notify(onSuccess, time) : Notify(onFail, "The answer is not a time");
  };
  Send(RequestInfo(Address(Role::QBX, "/api/time/utctime")), Login::Optional, read, TextOnly(onFail));
}

}  // namespace pan::sdk
