#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/fields.h"
#include "engine/base/service.h"

namespace pan {

/// Whether what the online services depend on is present on this device.
enum class DependencyStatus { Available, Disabled, Invalid, Missing, Permission, UpdateRequired, Updating, Other };
ENUM_NAMES(DependencyStatus, Available, Disabled, Invalid, Missing, Permission, UpdateRequired, Updating, Other);

/// How the last fetch went. Times are UTC seconds since 2000-01-01.
struct FetchInfo {
  enum class Status { Success, Failure, Pending };
  enum class FailureReason { Invalid, Throttled, Error };

  Status status = Status::Pending;
  FailureReason failureReason = FailureReason::Invalid;
  double throttledEndTime = 0;
  double fetchTime = 0;
};

/// Texts by key that override the shipped content. Fetched values count only once activated, and then last into the
/// next run. Like every service here it answers on the main thread in a later frame, never inside the call.
class RemoteConfig : public Service<RemoteConfig> {
 public:
  using Values = std::map<std::string, std::string>;
  /// `fault` says what went wrong, and is empty when nothing did.
  using FetchDone = std::function<void(const std::string& fault)>;

  virtual ~RemoteConfig() = default;

  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetDefaults(Values defaults) = 0;
  /// Always asks the source, however recent the last fetch.
  virtual void Fetch(FetchDone done) = 0;
  virtual FetchInfo Info() const = 0;
  virtual void Activate(std::function<void()> done) = 0;

  /// The active value, else the default, else empty.
  virtual std::string GetString(const std::string& key) const = 0;
};

}  // namespace pan
