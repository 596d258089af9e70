#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/ref.h"
#include "platform/remote_config.h"

namespace pan {

/// Fetches a JSON object of strings from a file, or else from the settings' address. With neither, a fetch succeeds
/// with no values.
class DesktopRemoteConfig final : public RemoteConfig, public Object {
 public:
  explicit DesktopRemoteConfig(std::filesystem::path file);

  void CheckDependencies(std::function<void(DependencyStatus)> done) override;
  void SetDefaults(Values values) override { defaults = std::move(values); }
  void Fetch(FetchDone done) override;
  FetchInfo Info() const override { return info; }
  void Activate(std::function<void()> done) override;
  std::string GetString(const std::string& key) const override;

 private:
  void FetchFromServer(FetchDone done);
  void Accept(std::string_view source, std::string_view json, FetchDone done);
  void Fail(FetchInfo::FailureReason reason, std::string fault, FetchDone done);

  std::filesystem::path file;
  std::string address;
  Values defaults;
  Values active;
  std::optional<Values> fetched;
  FetchInfo info;
};

}  // namespace pan
