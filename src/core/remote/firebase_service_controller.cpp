/*
 * Runs the remote fetch as a chain of callbacks: a short delay, the dependency check, the fetch,
 * then activation and `fetchEnded`. If the dependencies are not available the chain stops there,
 * and `fetchEnded` is not raised. The plain getters read the active value at each call and answer
 * with their defaults while there is none.
 */
#include "core/remote/firebase_service_controller.h"

#include "core/prefs.h"
#include "core/time/time_stamp.h"
#include "platform/remote_config.h"

namespace pan {
namespace {

/// Lets the first frames be drawn before anything else is started.
constexpr double kLaunchDelay = 0.1;

std::string RemoteValueOr(const std::string& key, const std::string& fallback) {
  const std::string value = RemoteValue(key);
  return value.empty() ? fallback : value;
}

std::string Readable(double timeStamp) {
  return TimeStamp::ConvertFromUnixTime(timeStamp).Format("yyyy-MM-dd HH:mm:ss");
}

// Only a successful fetch is activated; the other outcomes leave the active values as they are and
// at most write a log line.
void ActivateOrExplain(const FetchInfo& info) {
  if (info.status == FetchInfo::Status::Success) {
    RemoteConfig::Get().Activate([fetchTime = info.fetchTime] {
      Log::Info("Remote data loaded and ready (last fetch time {0}).", Readable(fetchTime));
    });
  } else if (info.status == FetchInfo::Status::Pending) {
    Log::Info("Latest Fetch call still pending.");
  } else if (info.failureReason == FetchInfo::FailureReason::Throttled) {
    Log::Info("Fetch throttled until {}", Readable(info.throttledEndTime));
  } else if (info.failureReason == FetchInfo::FailureReason::Error) {
    Log::Info("Fetch failed for unknown reason");
  }
}

}  // namespace

std::string FirebaseServiceController::GetABtestingIndex() { return RemoteValueOr("showsalet7cn", "1"); }

std::string FirebaseServiceController::GetShopIngameABTesting() { return RemoteValueOr("showshopfull", "1"); }

std::string FirebaseServiceController::GetRateConfig() {
  // Tries the remote value, then the copy kept in the preferences, then that preference's own
  // default of "1".
  return RemoteValueOr("rate_config", prefs::kRateConfig.Get());
}

int FirebaseServiceController::GetRubyValueInWaveFriend() {
  return ParseNumber<int>(RemoteValue("ruby_wave_friend")).value_or(1);
}

void FirebaseServiceController::OnTakeCharge() {
  AfterReal(kLaunchDelay, [this] {
    // The answer may come later, so `self` is tested in case the controller is gone by then.
    RemoteConfig::Get().CheckDependencies([self = Ref(this)](DependencyStatus status) {
      if (self) self->OnDependenciesChecked(status);
    });
  });
}

void FirebaseServiceController::OnDependenciesChecked(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    return Log::Warning("the remote configuration is not available: {}", EnumName(status));
  }
  RemoteConfig::Get().SetDefaults({});
  RemoteConfig::Get().Fetch([self = Ref(this)](const std::string& fault) {
    if (self) self->OnFetched(fault);
  });
}

void FirebaseServiceController::OnFetched(const std::string& fault) {
  if (fault.empty()) {
    Log::Info("Fetch completed successfully!");
    // Set before `fetchEnded` is raised, so that listeners can read it.
    isCompleted = true;
  } else {
    Log::Warning("cant fetch remote config: {}", fault);
  }
  ActivateOrExplain(RemoteConfig::Get().Info());
  fetchEnded.Emit();
}

}  // namespace pan
