/*
 * Sends player properties to the backend and reads them back. Properties to set are filtered into
 * a shared queue, which goes out as one request at once, or from a waiting routine when the device
 * is offline or not logged in. Reads go straight to the server and do not look at the queue.
 */
#include "sdk/services/qbx_user.h"

#include "sdk/services/service_request.h"

namespace pan::sdk {
namespace {

/// The properties that wait to be sent; null when there are none.
PerRun<Value> queueParams;
PerRun<Task> delayedSender;

// Uses the instance without a check, so the caller must already know that the SDK is on.
bool CanSend() { return QBXBehaviour::GetInstance()->IsLoggedIn() && Utils::IsNetworkEnabled(); }

bool IsAcceptable(const std::string& key, const Value& value) {
  if (key.empty()) {
    LogUtil::LogError("Property name is null or empty!!");
    return false;
  }
  // These two come back inside ranking rows, where '|' separates the parts.
  if (key != EnumName(PropertyPreset::name) && key != EnumName(PropertyPreset::avatar)) return true;
  // A value that is not a string is judged by its JSON text, so a '|' nested anywhere inside it
  // counts too.
  const std::string text = value.IsString() ? value.AsString() : WriteJson(value);
  if (text.find('|') == std::string::npos) return true;
  LogUtil::LogError("Invalid character in {}", text);
  return false;
}

void SendPending() {
  if (queueParams->IsNull()) return;
  // The exchange leaves the queue null as the batch goes out, so nothing is sent twice and later
  // properties start a new batch.
  Send(Post(Address(Role::QBX, "/api/user/set"), std::exchange(*queueParams, {})), Login::Required);
}

Routine IEDelaySetProperty() {
  co_await WaitUntil([] { return CanSend(); });
  SendPending();
}

}  // namespace

void QBXUser::SetUserProperties(std::initializer_list<Property> properties) {
  Value parameters = Value::Map();
  for (const auto& [name, value] : properties) parameters.Set(EnumName(name), value);
  SetUserProperties(parameters);
}

void QBXUser::SetUserProperties(const Value& parameters) {
  const auto& core = QBXBehaviour::GetInstance();
  if (!core || !parameters.IsMap()) return;
  for (const auto& [key, value] : parameters.Members()) {
    // A refused property is skipped alone; the others in the same map still go out.
    if (IsAcceptable(key, value)) queueParams->Set(key, value);
  }
  if (CanSend()) return SendPending();
  // One routine is enough, since it sends whatever has gathered by the time it wakes.
  if (!delayedSender->IsRunning()) delayedSender = core->StartRoutine(IEDelaySetProperty());
}

void QBXUser::GetProperties(const std::vector<PropertyPreset>& fields, TextCallback onSuccess,
                            ErrorCallback errorCallBack) {
  std::vector<std::string_view> names;
  for (const PropertyPreset field : fields) names.push_back(EnumName(field));
  // The names form a single argument, as in "lang,email"; an empty list leaves nothing after
  // "fields=".
  const RequestInfo request(Address(Role::QBX, "/api/user/properties?fields={}", fmt::join(names, ",")));
  Send(request, Login::Required, std::move(onSuccess), std::move(errorCallBack));
}

void QBXUser::GetProperties(std::function<void(const UserProperties&)> onSuccess, ErrorCallback errorCallBack) {
  const auto read = [onSuccess](const std::string& body) {
    // The throw is caught by RefusingLocally, so the caller gets kLocalFailure with this text.
    if (body.empty()) throw Error("Not Found Data");
    Notify(onSuccess, FromJson<UserProperties>(body));
  };
  GetProperties({}, RefusingLocally(read, errorCallBack), errorCallBack);
}

void QBXUser::UpdateInstallChannel(const std::string& installChannel, const std::string& userClassify,
                                   ErrorCallback errorCallBack) {
  const RequestInfo request(Address(Role::QBX, "/api/user/update/install-channel?installChannel={}&userClassify={}",
                                    installChannel, userClassify));
  // Success is not reported; only errors reach the caller.
  Send(request, Login::Required, {}, std::move(errorCallBack));
}

}  // namespace pan::sdk
