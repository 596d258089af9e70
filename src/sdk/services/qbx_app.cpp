/*
 * Asks the backend for an update of the game, and reports the SDK versions and a tester's partner
 * settings. Each call builds a JSON request with Post and passes it to Send. Where the answer
 * matters, its reader is wrapped in RefusingAndLogging.
 */
#include "sdk/services/qbx_app.h"

#include "sdk/services/service_request.h"

namespace pan::sdk {
namespace {

struct GetUpdateAppRequest {
  std::string appId;
  int os = 0;
  std::string version;
  std::string lang;
  std::string sdkVersion;
  FIELDS(appId, os, version, lang, sdkVersion)
};

/// Like `RefusingLocally`, and with runtime logging on, the failure is logged as well.
TextCallback RefusingAndLogging(TextCallback read, ErrorCallback onError) {
  const auto logging = [read = std::move(read)](const std::string& body) {
    try {
      read(body);
    } catch (const std::exception& error) {
      if (const auto& core = QBXBehaviour::GetInstance(); core && core->AllowLogRuntime()) LogUtil::LogException(error);
      // Thrown on, so that RefusingLocally, which wraps this reader, still learns of the failure.
      throw;
    }
  };
  return RefusingLocally(logging, std::move(onError));
}

}  // namespace

void QBXApp::GetUpdate(const std::string& lang, std::function<void(const UpdateInfo&)> onSuccess,
                       Callback nothingUpdateCallBack, ErrorCallback errorCallback) {
  const auto& core = QBXBehaviour::GetInstance();
  // Without an instance none of the three callbacks is called.
  if (!core) return;
  const LoginInfo& login = core->GetLoginInfo();
  const GetUpdateAppRequest question{login.appId, login.os, login.version, lang, QBXBehaviour::GetQbxSDKVersion()};
  // Holds copies of the callbacks, as the answer may be read after GetUpdate has returned.
  const auto read = [onSuccess, nothingUpdateCallBack](const std::string& body) {
    // An empty body means that there is no update. Any other has to parse as UpdateInfo, and an
    // exception from that goes to the wrapper.
    body.empty() ? Notify(nothingUpdateCallBack) : Notify(onSuccess, FromJson<UpdateInfo>(body));
  };
  Send(Post(Address(Role::QBX, "/api/app/getUpdate"), question), Login::Optional,
       RefusingAndLogging(read, errorCallback), errorCallback);
}

void QBXApp::SetSDKVersion(const SDKVersion& sdkVersion, Callback onSuccess, ErrorCallback errorCallback) {
  // `errorCallback` is copied for each of its three receivers; moving it into one could leave
  // another with an empty callback.
  Send(Post(Address(Role::QBX, "/api/app/setSDKVersion"), sdkVersion), Login::Optional,
       RefusingAndLogging(ExpectingOne(std::move(onSuccess), errorCallback), errorCallback), errorCallback);
}

void QBXTester::SendAppInfo(AppInfo appInfo) {
  const auto& core = QBXBehaviour::GetInstance();
  if (!core) return;
  // Set on the function's own copy, so the caller's record is not changed.
  appInfo.packageName = core->GetLoginInfo().pkName;
  Send(Post(Address(Role::QBX, "/api/tester/check/appinfo"), appInfo), Login::Required);
}

}  // namespace pan::sdk
