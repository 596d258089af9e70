/*
 * Turns each report into a named event with a list of parameters and hands it to the core's queue
 * through LogEvent, which puts the SDK version first and the server time last. Shorter overloads
 * convert an enum or measure a duration, then pass on to a fuller one. Measured durations come
 * from the trackers' watches, so a start report must come before the one that reads it.
 * SessionTimeLog goes round the queue with a request of its own.
 */
#include "sdk/analytics/qbx_analytics.h"

#include "platform/journal.h"
#include "sdk/analytics/duration_trackers.h"
#include "sdk/core/qbx_behaviour.h"
#include "sdk/core/utils.h"

namespace pan::sdk {
namespace {

template <class Enum>
std::string NameOf(Enum value) {
  return std::string(EnumName(value));
}

/// The player's segments, which most events carry after their own parameters.
struct Segments {
  const std::string& group;
  const std::string& subGroup;
  const std::string& userType;
};

// Both lists keep their order around the segments. Callers must fill Segments as group, subGroup,
// userType, whatever the order of their own parameters; all three are strings, so the compiler
// would not notice a swap.
std::vector<Parameter> Join(std::vector<Parameter> leading, Segments segments, std::vector<Parameter> trailing = {}) {
  leading.emplace_back("group", segments.group);
  leading.emplace_back("subGroup", segments.subGroup);
  leading.emplace_back("userType", segments.userType);
  leading.insert(leading.end(), trailing.begin(), trailing.end());
  return leading;
}

bool CheckTaskName(const std::string& taskName) {
  const bool named = !Trim(taskName).empty();
  if (!named) LogUtil::LogError("taskName is null or empty!!");
  return named;
}

/// The funnel and counter logs are also recorded as calls, so that a scripted run can follow them without a server.
void NoteCall(std::string_view call, const std::vector<Parameter>& parameters, Value details = Value::Map()) {
  Journal* journal = Journal::Find();
  if (!journal) return;
  for (const Parameter& parameter : parameters) {
    if (!details.Has(parameter.name)) details.Set(parameter.name, parameter.value);
  }
  journal->Note("sdk", call, details);
}

}  // namespace

void QBXAnalytics::LogEvent(String eventName, const std::vector<Parameter>& parameters) {
  if (Trim(eventName).empty()) return LogUtil::LogError("eventName is null or empty!!");
  const auto& core = QBXBehaviour::GetInstance();
  // Without a core there is neither a server time nor a queue, so the event is dropped.
  if (!core) return;

  EventItem item{eventName};
  item.AddParameter({"sdkVersion", QBXBehaviour::GetQbxSDKVersion()});
  for (const Parameter& parameter : parameters) {
    // Only the nameless parameter is left out; the rest of the event still goes.
    if (parameter.name.empty()) {
      LogUtil::LogError("Parameter name is null or empty!!");
    } else {
      item.AddParameter(parameter);
    }
  }
  item.AddParameter({"utcTime", core->GetServerUtcTime().Ticks()});
  QBXBehaviour::AddLogRequestToQueue(std::move(item));
}

void QBXAnalytics::LevelLog(String currentLevel, LevelTrackingStatus levelStatus, int duration, String group,
                            String userType, String subGroup) {
  // The listener is told before LogEvent looks for a core, so it hears of the level even when no
  // event is queued.
  Guarded([&] { Notify(*OnMainLevelLog, currentLevel, levelStatus); });
  LogEvent("level_log",
           Join({{"currentLevel", currentLevel}, {"levelStatus", NameOf(levelStatus)}, {"duration", duration}},
                {group, subGroup, userType}));
}

// A start sets the watch and reports 0; another status reads the watch and removes it. A level
// started at second 100 and won at 160 reports 60, and a further quit for it reports 0. The
// tracker holds a single key, so starting another level discards this one's time.
void QBXAnalytics::LevelLog(String currentLevel, LevelTrackingStatus levelStatus, String group, String userType,
                            String subGroup) {
  const bool starting = levelStatus == LevelTrackingStatus::start;
  if (starting) QBXLevelDuration::StartLevel(currentLevel);
  LevelLog(currentLevel, levelStatus, starting ? 0 : QBXLevelDuration::EndLevel(currentLevel), group, userType,
           subGroup);
}

void QBXAnalytics::TaskQuestLog(String targetLevel, String taskName, int taskPriority, TaskQuestStatus status,
                                int duration, String group, String userType, String subGroup) {
  if (!CheckTaskName(taskName)) return;
  LogEvent("task_quest_log", Join({{"targetLevel", targetLevel},
                                   {"taskName", taskName},
                                   {"taskPriority", taskPriority},
                                   {"status", NameOf(status)},
                                   {"duration", duration}},
                                  {group, subGroup, userType}));
}

void QBXAnalytics::TaskQuestLog(String targetLevel, String taskName, int taskPriority, TaskQuestStatus status,
                                String group, String userType, String subGroup) {
  // Checked before the tracker is touched, so that a blank name leaves no watch behind.
  if (!CheckTaskName(taskName)) return;
  if (status == TaskQuestStatus::start) QBXTaskQuestDuration::StartTask(taskName);
  // Read between StartTask and RemoveTask: a start must set the watch first, and done must not
  // forget it too early. After a start at second 10, candone at 40 reports 30 and leaves the watch
  // running, and done at 55 reports 45. Several tasks can run side by side.
  const int duration = QBXTaskQuestDuration::GetTaskDuration(taskName);
  if (status == TaskQuestStatus::done) QBXTaskQuestDuration::RemoveTask(taskName);
  TaskQuestLog(targetLevel, taskName, taskPriority, status, duration, group, userType, subGroup);
}

void QBXAnalytics::AdImpressionLog(String targetLevel, String adPlatform, String adSource, String adType, double value,
                                   String group, String userType, String subGroup) {
  Guarded([&] { Notify(*OnAdimpressionLog, targetLevel, adType); });
  LogEvent("ad_impression_log", Join({{"targetLevel", targetLevel},
                                      {"adPlatform", adPlatform},
                                      {"adSource", adSource},
                                      {"adType", adType},
                                      {"value", value}},
                                     {group, subGroup, userType}));
}

void QBXAnalytics::AdImpressionLog(String targetLevel, AdPlatform adPlatform, String adSource, String adType,
                                   double value, String group, String userType, String subGroup) {
  AdImpressionLog(targetLevel, NameOf(adPlatform), adSource, adType, value, group, userType, subGroup);
}

// The ad type and the action go out as numbers, so reordering either enum changes what is
// reported: a click on a banner sends adType 3 and actionType 2.
void QBXAnalytics::AdsLog(String targetLevel, int adType, String adWhere, String group, String userType,
                          AdActionType actionType, String subGroup) {
  LogEvent("ads_log", Join({{"targetLevel", targetLevel}, {"adType", adType}, {"adWhere", adWhere}},
                           {group, subGroup, userType}, {{"actionType", static_cast<int>(actionType)}}));
}

void QBXAnalytics::AdsLog(String targetLevel, AdType adType, String adWhere, String group, String userType,
                          AdActionType actionType, String subGroup) {
  AdsLog(targetLevel, static_cast<int>(adType), adWhere, group, userType, actionType, subGroup);
}

// The direction is told by flowType, 1 for earn and 2 for spend; amount goes out with the sign it
// came with.
void QBXAnalytics::ResourceLog(String targetLevel, FlowType flowType, String currency, String source,
                               String sourceDetail, int64_t amount, String group, String userType, String subGroup) {
  LogEvent("resource_log", Join({{"targetLevel", targetLevel},
                                 {"flowType", static_cast<int>(flowType)},
                                 {"currency", currency},
                                 {"source", source},
                                 {"sourceDetail", sourceDetail},
                                 {"amount", amount}},
                                {group, subGroup, userType}));
}

void QBXAnalytics::FunnelLog(String funnelName, int priority, String actionName, String group, String subGroup,
                             String userType) {
  const auto parameters = Join({{"funnelName", funnelName}, {"actionName", actionName}, {"priority", priority}},
                               {group, subGroup, userType});
  // Noted before LogEvent, so the call is recorded even without a core. The priority is already
  // among the details, so NoteCall skips the parameter of that name.
  NoteCall("FunnelLog", parameters, Value::Map({{"priority", priority}}));
  LogEvent("funnel_log", parameters);
}

// Names keep the order in which they first appear: coin 2, gem 1, coin 3 becomes coin 5, gem 1. An
// empty list still sends the event, without counters.
void QBXAnalytics::CounterLog(const std::vector<CounterItem>& counters, String counterType, String group,
                              String subGroup, String userType, String mainLevel) {
  std::vector<CounterItem> sums;
  for (const CounterItem& counter : counters) {
    const auto sum = std::ranges::find(sums, counter.paramterName, &CounterItem::paramterName);
    if (sum == sums.end()) {
      sums.push_back(counter);
    } else {
      sum->value += counter.value;
    }
  }
  auto parameters = Join({{"counterType", counterType}}, {group, subGroup, userType}, {{"mainLevel", mainLevel}});
  Value counted = Value::Map();
  for (const CounterItem& sum : sums) counted.Set(sum.paramterName, sum.value);
  // Has to come before the sums are appended to the parameters: the journal gets them nested under
  // "counters", the event as parameters beside the others.
  NoteCall("CounterLog", parameters, Value::Map({{"counters", counted}}));
  for (const CounterItem& sum : sums) parameters.emplace_back(sum.paramterName, sum.value);
  LogEvent("counter_log", parameters);
}

void QBXAnalytics::LogUserData(String label, String jsonContent) {
  if (label.empty()) return LogUtil::LogError("the label is Null or Empty");
  if (jsonContent.empty()) return LogUtil::LogError("the jsonContent is Null or Empty");
  LogEvent("user_data_log", {{"label", label}, {"content", jsonContent}});
}

void QBXAnalytics::SessionTimeLog(bool isNewUser) {
  // Reading the duration ends the session even if nothing is sent below, so a second call before
  // Restart finds no watch to report.
  const int duration = QBXSessionTime::GetDuration();
  const auto& core = QBXBehaviour::GetInstance();
  if (duration <= 0 || !core) return;
  // Asked only once there is something to report, because the first call uses up the answer. It
  // stands outside the condition below so that a returning user uses it up as well.
  const bool first = QBXSessionTime::IsFirstSessionTime();
  const std::string api = fmt::format("/api/analytic/log/sessiontime?duration={}&isFirstSessionTime={}", duration,
                                      isNewUser && first ? "True" : "False");
  core->SendRequest(RequestInfo(DomainHelper::FormatUrl(Role::SessionTime, api)), Login::Required);
}

void QBXAnalytics::TimePlayRealTimeLog(double timePlay) {
  // The fraction is cut off: 60.4 becomes 60, and less than one second is not reported.
  const int seconds = static_cast<int>(timePlay);
  if (seconds <= 0) return;
  LogUtil::Log("TimePlayRealTimeLog: {}", seconds);
  LogEvent("time_play_realtime_log", {{"duration", seconds}});
}

// The steps share one event and differ in its type; OnAdClick sends "click". The ad type goes out
// as its name here, unlike in AdsLog.
void QBXAdTracking::Step::operator()(AdPlatform adPlatform, AdType adType, const std::string& adUnitId) const {
  QBXAnalytics::LogEvent(
      "ads_tracking",
      {{"adPlatform", NameOf(adPlatform)}, {"adType", NameOf(adType)}, {"adUnitId", adUnitId}, {"type", type}});
}

}  // namespace pan::sdk
