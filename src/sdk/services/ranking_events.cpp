/*
 * Talks to the game server about the two kinds of ranking event: it lists running and finished
 * events, claims rewards and sends scores. Players and reward ranges arrive as text packed with
 * '|', and the readers at the top turn them into typed records before a callback sees them. The
 * kinds share the calls for finished events through one template and differ in how running events
 * are found and scores are sent.
 */
#include "sdk/services/ranking_events.h"

#include "sdk/services/service_request.h"

namespace pan::sdk {
namespace {

using Rows = std::vector<std::string>;

struct RewardTopRawData {
  /// "first|last".
  std::string topRange;
  std::string reward;
  FIELDS(topRange, reward)
};

struct EventScoreUpdateData {
  std::string eventId;
  int score = 0;
  FIELDS(eventId, score)
};

// Text that is not an int counts as 0, so a bad number does not cost the whole row.
int IntOrZero(std::string_view text) { return ParseNumber<int>(text).value_or(0); }

/// A row is "userId|userName|avatar|score", and the player's own has a further part.
std::vector<UserData> ReadPlayers(const Value& rawRows) {
  constexpr size_t kParts = 4;
  Rows rows;
  FromValue(rawRows, rows);
  std::vector<UserData> players;
  for (const std::string& row : rows) {
    const Rows parts = Split(row, '|');
    if (parts.size() < kParts) continue;
    // Here the mere presence of a fifth part marks the player's own row, whatever it holds:
    // "7|Bob|a.png|70|0" gives isSelf true, and "7|Bob|a.png|70" gives false.
    players.push_back({parts[0], parts[1], parts[2], IntOrZero(parts[3]), parts.size() > kParts});
  }
  return players;
}

std::vector<RewardTopData> ReadRewards(const Value& rawRewards) {
  std::vector<RewardTopRawData> raws;
  FromValue(rawRewards, raws);
  std::vector<RewardTopData> rewards;
  for (const auto& [topRange, reward] : raws) {
    const Rows ends = Split(topRange, '|');
    // "1|3" becomes places 1 to 3, while "5" has one part and is left out.
    if (ends.size() >= 2) rewards.push_back({IntOrZero(ends[0]), IntOrZero(ends[1]), reward});
  }
  return rewards;
}

/// Only the rewards differ between what the server sends and what the game gets.
template <class Event>
Event ReadEvent(const Value& raw) {
  auto event = FromValue<Event>(raw);
  // Replaces whatever the general read put here, because the server's entries hold a topRange
  // where the game's hold fromTop and toTop.
  event.rewards = ReadRewards(raw["rewards"]);
  return event;
}

EventFinishedData ReadFinishedEvent(const Value& raw) {
  auto event = FromValue<EventFinishedData>(raw);
  // The rows come under a key of their own, so the general read does not fill topPlayerDatas from
  // them.
  event.topPlayerDatas = ReadPlayers(raw["topPlayerRawDatas"]);
  return event;
}

// Item is deduced from the function passed in, which lets running and finished events share this
// loop and keeps the server's order.
template <class Item>
std::vector<Item> ReadList(const std::string& body, Item (*read)(const Value&)) {
  const Value list = ParseJson(body);
  std::vector<Item> items;
  for (const Value& raw : list.Items()) items.push_back(read(raw));
  return items;
}

}  // namespace

template <RankingType kType>
void RankingService<kType>::GetFinishEvents(std::function<void(const std::vector<EventFinishedData>&)> onComplete,
                                            ErrorCallback errorCallback) {
  // The enum's number goes into the address, 1 for Timeline and 2 for Progress, so the enum values
  // must keep matching the server's.
  const RequestInfo request(Address(Role::Game, "/api/sdk/ranking/finishes?rankingType={}", static_cast<int>(kType)));
  const auto read = [onComplete](const std::string& body) { Notify(onComplete, ReadList(body, &ReadFinishedEvent)); };
  Send(request, Login::Required, read, std::move(errorCallback));
}

template <RankingType kType>
void RankingService<kType>::ClaimReward(const std::string& eventId, Callback onSuccess, ErrorCallback errorCallback) {
  const RequestInfo request(
      Address(Role::Game, "/api/sdk/ranking/claim/{}?rankingType={}", eventId, static_cast<int>(kType)));
  // Only the answer "1" counts as claimed; anything else goes to errorCallback, which is therefore
  // copied for both uses.
  Send(request, Login::Required, ExpectingOne(std::move(onSuccess), errorCallback), errorCallback);
}

// The template's bodies are in this .cpp, so other files can link only to the kinds instantiated
// here; a new RankingType needs its own line.
template struct RankingService<RankingType::Timeline>;
template struct RankingService<RankingType::Progress>;

void QBXEventProgress::GetEventData(const std::string& triggerPoint, std::function<void(const EventData&)> onEventExist,
                                    ErrorCallback errorCallback) {
  const RequestInfo request(Address(Role::Game, "/api/sdk/ranking/events?rankingType=2&triggerPoint={}", triggerPoint));
  const auto read = [onEventExist](const std::string& body) {
    // An empty body means that no event matches, and then neither callback runs.
    if (!body.empty()) Notify(onEventExist, ReadEvent<EventData>(ParseJson(body)));
  };
  Send(request, Login::Required, read, std::move(errorCallback));
}

void QBXEventProgress::UpdateScore(const std::string& eventId, int score) {
  const auto& core = QBXBehaviour::GetInstance();
  if (!core || !core->IsAllowSendScore()) return;
  // Reset before the request goes out, without waiting for its outcome. A score refused by the
  // check above is dropped, not queued, and leaves the timer alone.
  core->ResetTimeSendScore();
  Send(Post(Address(Role::Game, "/api/sdk/ranking/updatescore?rankingType=2"), EventScoreUpdateData{eventId, score}),
       Login::Required);
}

void QBXEventTimeline::GetActiveEventsData(double ratingPoint,
                                           std::function<void(const std::vector<EventData>&)> onComplete,
                                           ErrorCallback errorCallback) {
  const RequestInfo request(Address(Role::Game, "/api/sdk/ranking/events?rankingType=1&ratingPoint={}", ratingPoint));
  const auto read = [onComplete](const std::string& body) {
    Notify(onComplete, ReadList(body, &ReadEvent<EventData>));
  };
  Send(request, Login::Required, read, std::move(errorCallback));
}

void QBXEventTimeline::UpdateScoreAndGetLeaderBoard(const std::string& eventId, int score,
                                                    std::function<void(const std::vector<UserData>&)> onComplete,
                                                    ErrorCallback errorCallback) {
  // The score travels in the address, so this POST is given no body; the answer is the array of
  // player rows itself.
  const RequestInfo request(
      Address(Role::Game, "/api/sdk/ranking/leaderboard/{}?score={}&rankingType=1", eventId, score), "POST");
  const auto read = [onComplete](const std::string& body) { Notify(onComplete, ReadPlayers(ParseJson(body))); };
  Send(request, Login::Required, read, std::move(errorCallback));
}

}  // namespace pan::sdk
