/*
 * Keeps fetched values apart from the values in use. `Fetch` reads the file or asks the server,
 * and ends in `Accept` or `Fail`, which record the outcome in `info` and post the answer through
 * `Answers`. Accepted values wait in `fetched` until `Activate` moves them to `active` and stores
 * them, so the next start begins with them. `GetString` reads only `active` and the defaults.
 */
#include "platform/desktop/desktop_remote_config.h"

#include "engine/base/log.h"
#include "engine/data/data_folder.h"
#include "engine/net/http.h"
#include "engine/time/wall_clock.h"
#include "platform/desktop/answers.h"
#include "platform/journal.h"
#include "platform/settings.h"

namespace pan {
namespace {

constexpr std::string_view kActiveValuesFile = "remote_config.json";
constexpr int kTooManyRequests = 429;

struct RemoteSettings {
  std::string address;
  FIELDS(address)
};

// Midnight at the start of 2 January 2000 UTC gives 86400. `fetchTime` and `throttledEndTime` are
// both on this scale.
double SecondsSince2000() { return (WallClock::UtcNow() - DateTime(2000, 1, 1)).TotalSeconds(); }

RemoteConfig::Values LoadActiveValues() {
  const FileContents stored = DataFolder::Get().Read(kActiveValuesFile);
  if (stored.IsMissing()) return {};
  std::string problem;
  if (auto values = TryFromJson<RemoteConfig::Values>(stored.bytes, &problem)) return std::move(*values);
  // Bad stored values do not stop the start: the game goes on with none, which leaves `GetString`
  // with the defaults.
  DataFolder::Get().SetAside(
      kActiveValuesFile,
      fmt::format("cannot be used ({}), so the shipped content stands until the next fetch", problem));
  return {};
}

}  // namespace

DesktopRemoteConfig::DesktopRemoteConfig(std::filesystem::path file)
    : file(std::move(file)),
      address(Settings::Get().Section<RemoteSettings>("remoteConfig").address),
      active(LoadActiveValues()) {}

void DesktopRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> done) {
  Answers::Post(std::move(done), DependencyStatus::Available);
}

void DesktopRemoteConfig::Fetch(FetchDone done) {
  Journal::Get().Note("remoteConfig", "Fetch");
  info.status = FetchInfo::Status::Pending;
  if (file.empty())
    return address.empty() ? Accept("no source", "{}", std::move(done)) : FetchFromServer(std::move(done));

  const FileContents contents = ReadFile(file);
  if (contents) return Accept(file.string(), contents.bytes, std::move(done));
  Fail(FetchInfo::FailureReason::Error, fmt::format("cannot read {}", file.string()), std::move(done));
}

void DesktopRemoteConfig::FetchFromServer(FetchDone done) {
  Http::Get().Send(*this, {.url = address, .followRedirects = true}, [this, done](const HttpResponse& response) {
    if (response.Ok()) return Accept("the server's answer", response.body, done);
    if (response.status != kTooManyRequests) return Fail(FetchInfo::FailureReason::Error, response.error, done);
    // With the clock at 1000 and a `Retry-After` of 60, the throttling ends at 1060. A header that
    // yields no number counts as 0, so it ends at once.
    info.throttledEndTime = SecondsSince2000() + ParseNumber<int>(response.Header("Retry-After")).value_or(0);
    Fail(FetchInfo::FailureReason::Throttled, response.error, done);
  });
}

void DesktopRemoteConfig::Accept(std::string_view source, std::string_view json, FetchDone done) {
  std::string problem;
  // Assigned before the check, so an answer that does not parse also discards values fetched
  // earlier and not yet activated.
  fetched = TryFromJson<Values>(json, &problem);
  if (!fetched) return Fail(FetchInfo::FailureReason::Error, fmt::format("{}: {}", source, problem), std::move(done));
  info = {.status = FetchInfo::Status::Success, .fetchTime = SecondsSince2000()};
  Answers::Post(std::move(done), std::string());
}

void DesktopRemoteConfig::Fail(FetchInfo::FailureReason reason, std::string fault, FetchDone done) {
  info.status = FetchInfo::Status::Failure;
  info.failureReason = reason;
  Answers::Post(std::move(done), std::move(fault));
}

void DesktopRemoteConfig::Activate(std::function<void()> done) {
  if (fetched && *fetched != active) {
    active = std::move(*fetched);
    DataFolder::Get().Write(kActiveValuesFile, ToJson(active));
  }
  // Emptied in either case, so a second `Activate` without a new fetch changes nothing.
  fetched.reset();
  Answers::Post(std::move(done));
}

std::string DesktopRemoteConfig::GetString(const std::string& key) const {
  // An active value hides the default of the same key even when it is empty.
  for (const Values* values : {&active, &defaults}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return {};
}

}  // namespace pan
