/// The backend's two kinds of ranking event. An answer that is not the expected JSON is reported as status 500, and
/// rows with too few parts are left out.
#pragma once

#include <string>
#include <vector>

#include "engine/base/fields.h"
#include "sdk/core/request_info.h"

namespace pan::sdk {

/// The reward for a range of places.
struct RewardTopData {
  int fromTop = 0;
  int toTop = 0;
  std::string reward;
  FIELDS(fromTop, toTop, reward)
};

struct UserData {
  std::string userId;
  std::string userName;
  std::string avatar;
  int score = 0;
  bool isSelf = false;
  FIELDS(userId, userName, avatar, score, isSelf)
};

/// What the values of an event mean is between the backend and the game.
struct RankingEventData {
  std::string id;
  std::string scoreType;
  int eventType = 0;
  int64_t endTime = 0;
  int64_t endClaimTime = 0;
  std::string milestones;
  std::vector<RewardTopData> rewards;
  FIELDS(id, scoreType, eventType, endTime, endClaimTime, milestones, rewards)
};

struct EventFinishedData {
  std::string id;
  int top = 0;
  std::string reward;
  std::string milestones;
  std::vector<UserData> topPlayerDatas;
  FIELDS(id, top, reward, milestones, topPlayerDatas)
};

enum class RankingType { Timeline = 1, Progress };

/// What both kinds offer once an event is over.
template <RankingType kType>
struct RankingService {
  static void GetFinishEvents(std::function<void(const std::vector<EventFinishedData>&)> onComplete,
                              ErrorCallback errorCallback);
  static void ClaimReward(const std::string& eventId, Callback onSuccess, ErrorCallback errorCallback);
};

/// Events that a player joins by reaching a point in the game.
struct QBXEventProgress : RankingService<RankingType::Progress> {
  struct EventData : RankingEventData {
    using BaseRecord = RankingEventData;

    std::string triggerPoint;
    std::string eventName;
    FIELDS(triggerPoint, eventName)
  };

  /// Calls nothing when there is no such event.
  static void GetEventData(const std::string& triggerPoint, std::function<void(const EventData&)> onEventExist,
                           ErrorCallback errorCallback);
  /// Dropped when it comes sooner after the last than the backend allows.
  static void UpdateScore(const std::string& eventId, int score);
};

/// Events that run for a time, among players of similar rating.
struct QBXEventTimeline : RankingService<RankingType::Timeline> {
  using EventData = RankingEventData;

  static void GetActiveEventsData(double ratingPoint, std::function<void(const std::vector<EventData>&)> onComplete,
                                  ErrorCallback errorCallback);
  static void UpdateScoreAndGetLeaderBoard(const std::string& eventId, int score,
                                           std::function<void(const std::vector<UserData>&)> onComplete,
                                           ErrorCallback errorCallback);
};

}  // namespace pan::sdk
