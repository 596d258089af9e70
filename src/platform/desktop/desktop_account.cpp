/*
 * Plays the parts of a social login and a cloud save store for one local account. Login asks on a
 * sheet and stores the account's id in a preference; the access token is derived from that id, and
 * the cloud's `SignIn` accepts just that token. Saves are read from an HTTP address or a local
 * folder. Results go back through `Answers` or the HTTP callback.
 */
#include "platform/desktop/desktop_account.h"

#include "engine/data/files.h"
#include "engine/data/preferences.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "platform/desktop/answers.h"
#include "platform/desktop/sheets.h"
#include "platform/journal.h"
#include "platform/settings.h"

namespace pan {
namespace {

const StringPref kSignedInAccount{"desktop_signed_in_account"};
constexpr int kNotFound = 404;
// The game waits behind an overlay for the copy.
constexpr double kCloudTimeoutSeconds = 10;

std::string TokenOf(const AccountSettings& account) { return "local:" + account.id; }

// Blank text and a bare JSON `null` both mean an empty node; anything else is handed on as it
// came, unparsed.
CloudNode NodeFrom(std::string json) {
  if (Trim(json).empty() || Trim(json) == "null") return {CloudNode::Status::Empty};
  return {CloudNode::Status::Found, std::move(json)};
}

}  // namespace

AccountSettings AccountSettings::Read() {
  auto account = Settings::Get().Section<AccountSettings>("account");
  if (account.id.empty()) account.id = "local";
  if (account.name.empty()) account.name = "Chef";
  return account;
}

void DesktopSocialLogin::Initialize(std::function<void()> done, std::function<void(bool)> onGameShown) {
  gameShown = std::move(onGameShown);
  // Queued before `done` and delivered in that order, so `IsInitialized` is already true when the
  // caller hears back.
  Answers::Later([this] { initialized = true; });
  Answers::Post(std::move(done));
}

void DesktopSocialLogin::ActivateApp() { Journal::Get().Note("social", "ActivateApp"); }

void DesktopSocialLogin::LogIn(const std::vector<std::string>& permissions, std::function<void()> done) {
  Journal::Get().Note("social", "LogIn", Value::Map({{"permissions", ToValue(permissions)}}));
  ShowSheet({.title = Tr("platform_sign_in"),
             .icon = "platform/icons:account",
             .heading = account.name,
             .body = Tr("platform_sign_in_body"),
             .confirm = Tr("common_confirm"),
             .cancel = Tr("common_cancel")},
            [this, done](bool confirmed) {
              kSignedInAccount.Set(confirmed ? account.id : "");
              Answers::Post(gameShown, true);
              Answers::Post(done);
            });
  // `false` says that the sheet covers the game. The sheet's answer queues `true` ahead of `done`,
  // so the game counts as shown again before the login reports.
  Answers::Post(gameShown, false);
}

// Comparing ids, instead of testing that one is stored, leaves the player signed out when the
// settings name another account at the next start.
bool DesktopSocialLogin::IsLoggedIn() const { return kSignedInAccount.Get() == account.id; }

std::string DesktopSocialLogin::AccessToken() const { return IsLoggedIn() ? TokenOf(account) : ""; }

void DesktopSocialLogin::LogOut() {
  Journal::Get().Note("social", "LogOut");
  kSignedInAccount.Delete();
}

void DesktopSocialLogin::GraphGet(const std::string& path, std::function<void(const GraphResult&)> done) {
  Journal::Get().Note("social", "GraphGet", Value::Map({{"path", path}}));
  Answers::Post(std::move(done), Answer(path));
}

// Cuts off the query and one leading slash before comparing, so `/me?fields=name` becomes `me`. A
// path without `?` stays whole, since `substr` takes `npos` as up to the end.
GraphResult DesktopSocialLogin::Answer(std::string_view path) const {
  if (!IsLoggedIn()) return {.error = "nobody is signed in"};
  path = path.substr(0, path.find('?'));
  if (path.starts_with('/')) path.remove_prefix(1);
  if (path == "me") return {WriteJson(Value::Map({{"name", account.name}, {"id", account.id}}))};
  if (path != "me/picture") return {.error = "unknown path"};
  if (account.pictureAddress.empty()) return {.error = "the account has no picture"};
  return {WriteJson(Value::Map({{"data", Value::Map({{"url", account.pictureAddress}})}}))};
}

void DesktopCloudCopy::SignIn(const std::string& accessToken, std::function<void(bool)> done) {
  Journal::Get().Note("cloud", "SignIn");
  // Compares with the token that `DesktopSocialLogin` derives from the same settings. Any other
  // token also ends an earlier sign-in.
  currentUserId = accessToken == TokenOf(account) ? account.id : "";
  Answers::Post(std::move(done), !currentUserId.empty());
}

void DesktopCloudCopy::Read(const std::string& userId, std::function<void(const CloudNode&)> done) {
  Journal::Get().Note("cloud", "Read", Value::Map({{"userId", userId}}));
  // Encoding also keeps the id from naming a file outside the folder.
  const std::string node = "/" + UrlEncode(userId) + ".json";
  // The address takes precedence; the folder is read just when no address is set.
  if (!account.cloudAddress.empty()) {
    const HttpRequest request{
        .url = account.cloudAddress + node, .timeoutSeconds = kCloudTimeoutSeconds, .followRedirects = true};
    return Http::Get().Send(*this, request, [done](const HttpResponse& response) {
      // A 404 reads as a first login, while other responses that are not `Ok` give `Faulted`, so
      // the caller can tell an absent save from one that could not be fetched.
      if (response.status == kNotFound) return done({CloudNode::Status::Empty});
      done(response.Ok() ? NodeFrom(response.body) : CloudNode{CloudNode::Status::Faulted});
    });
  }
  const FileContents file = account.cloudFolder.empty() ? FileContents() : ReadFile(account.cloudFolder + node);
  Answers::Post(std::move(done), file.IsUnreadable() ? CloudNode{CloudNode::Status::Faulted} : NodeFrom(file.bytes));
}

}  // namespace pan
