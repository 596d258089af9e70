/*
 * Claims one notification or several at once and hands the receipts to the caller. Both calls
 * differ only in address, body and reader, and share one path that checks the SDK, requires a
 * login and reports errors.
 */
#include "sdk/services/qbx_notification_data.h"

#include "sdk/services/service_request.h"

namespace pan::sdk {
namespace {

void Claim(RequestInfo request, TextCallback read, const ErrorCallback& onError) {
  // Send is silent while the SDK is off, so this check is what gives the caller an error then.
  if (!QBXBehaviour::GetInstance()) return Notify(onError, status::kLocalFailure, kNotInit);
  Send(std::move(request), Login::Required, RefusingLocally(std::move(read), onError), onError);
}

}  // namespace

void QBXNotificationData::ClaimNotificationData(const std::string& notificationId,
                                                std::function<void(std::optional<NotificationDataItem>)> onSuccess,
                                                ErrorCallback errorCallBack) {
  const auto read = [onSuccess](const std::string& body) {
    Notify(onSuccess, JsonFormatter<NotificationDataItem>::Deserialize(body));
  };
  Claim(RequestInfo(Address(Role::QBX, "/api/user/notification/claim/{}", notificationId)), read, errorCallBack);
}

void QBXNotificationData::ClaimNotificationDatas(
    const std::vector<std::string>& notificationIds,
    std::function<void(const std::vector<NotificationDataItem>&)> onSuccess, ErrorCallback errorCallBack) {
  const auto read = [onSuccess](const std::string& body) {
    // Empty text is not valid JSON; reading it as "[]" lets onSuccess run with no items.
    Notify(onSuccess, FromJson<std::vector<NotificationDataItem>>(body.empty() ? "[]" : body));
  };
  Claim(Post(Address(Role::QBX, "/api/user/notification/claims"), notificationIds), read, errorCallBack);
}

}  // namespace pan::sdk
