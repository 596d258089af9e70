#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/value.h"
#include "sdk/core/request_info.h"

namespace pan::sdk {

/// The receipt for a claim: any JSON object.
struct NotificationDataItem {
  void FromValue(const Value& value) { value.Members(); }
};

/// Claims the notifications that the backend has sent to the player.
struct QBXNotificationData {
  static void ClaimNotificationData(const std::string& notificationId,
                                    std::function<void(std::optional<NotificationDataItem>)> onSuccess,
                                    ErrorCallback errorCallBack);
  static void ClaimNotificationDatas(const std::vector<std::string>& notificationIds,
                                     std::function<void(const std::vector<NotificationDataItem>&)> onSuccess,
                                     ErrorCallback errorCallBack);
};

}  // namespace pan::sdk
