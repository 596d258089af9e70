#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/per_run.h"
#include "sdk/models/event_item.h"

namespace pan::sdk {

enum class LevelTrackingStatus { start, win, lose, quit };
ENUM_NAMES(LevelTrackingStatus, start, win, lose, quit);

enum class TaskQuestStatus { start, candone, done };
ENUM_NAMES(TaskQuestStatus, start, candone, done);

enum class AdType {
  interstitial = 1,
  videoReward,
  banner,
  interstitialReward,
  native,
  appOpenAd,
  collapsibleBanner,
  MREC,
  offerWall,
  banner300x250
};
ENUM_NAMES(AdType, interstitial, videoReward, banner, interstitialReward, native, appOpenAd, collapsibleBanner, MREC,
           offerWall, banner300x250);

enum class AdActionType { start, show, click, view, end };
enum class FlowType { earn = 1, spend };

enum class AdPlatform { Ironsource = 1, Applovin, GoogleMobileAds };
ENUM_NAMES(AdPlatform, Ironsource, Applovin, GoogleMobileAds);

/// Turns the game's calls into events for the background sender. While the SDK is off they go nowhere.
///
/// Mind the order of the player's segments: `FunnelLog` and `CounterLog` take group, subGroup, userType, and the others
/// group, userType, subGroup.
class QBXAnalytics {
 public:
  using String = const std::string&;

  /// For a game that wants to hear of its own level logs, and of the level and ad type of its impressions.
  static inline PerRun<std::function<void(String, LevelTrackingStatus)>> OnMainLevelLog;
  static inline PerRun<std::function<void(String, String)>> OnAdimpressionLog;

  /// Queues the event, between the SDK's version and the server's time.
  static void LogEvent(String eventName, const std::vector<Parameter>& parameters = {});

  static void LevelLog(String currentLevel, LevelTrackingStatus levelStatus, int duration, String group,
                       String userType, String subGroup);
  /// With the time since that level's `start`.
  static void LevelLog(String currentLevel, LevelTrackingStatus levelStatus, String group, String userType,
                       String subGroup);

  static void TaskQuestLog(String targetLevel, String taskName, int taskPriority, TaskQuestStatus status, int duration,
                           String group, String userType, String subGroup);
  /// With the time since that task's `start`.
  static void TaskQuestLog(String targetLevel, String taskName, int taskPriority, TaskQuestStatus status, String group,
                           String userType, String subGroup);

  static void AdImpressionLog(String targetLevel, String adPlatform, String adSource, String adType, double value,
                              String group, String userType, String subGroup);
  static void AdImpressionLog(String targetLevel, AdPlatform adPlatform, String adSource, String adType, double value,
                              String group, String userType, String subGroup);

  static void AdsLog(String targetLevel, int adType, String adWhere, String group, String userType,
                     AdActionType actionType, String subGroup);
  static void AdsLog(String targetLevel, AdType adType, String adWhere, String group, String userType,
                     AdActionType actionType, String subGroup);

  static void ResourceLog(String targetLevel, FlowType flowType, String currency, String source, String sourceDetail,
                          int64_t amount, String group, String userType, String subGroup);
  static void FunnelLog(String funnelName, int priority, String actionName, String group, String subGroup,
                        String userType);
  /// Counters of one name are summed.
  static void CounterLog(const std::vector<CounterItem>& counters, String counterType, String group, String subGroup,
                         String userType, String mainLevel);
  static void LogUserData(String label, String jsonContent);

  /// For the core. Ends the session and reports its length at once, not as an event.
  static void SessionTimeLog(bool isNewUser);
  /// For the core.
  static void TimePlayRealTimeLog(double timePlay);
};

/// Reports the steps of a mediated ad's life: `QBXAdTracking::OnAdClick(platform, type, unitId)`.
struct QBXAdTracking {
  struct Step {
    void operator()(AdPlatform adPlatform, AdType adType, const std::string& adUnitId) const;
    const char* type;
  };

  static constexpr Step LoadAd{"load"};
  static constexpr Step OnAdLoaded{"load_success"};
  static constexpr Step OnAdLoadFailed{"load_failed"};
  static constexpr Step OnAdShowSuccess{"show_success"};
  static constexpr Step OnAdShowFailed{"show_failed"};
  static constexpr Step OnAdHidden{"hidden"};
  static constexpr Step OnAdClick{"click"};
  static constexpr Step OnAdRevenuePaid{"revenue_paid"};
};

}  // namespace pan::sdk
