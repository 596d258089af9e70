/*
 * Fetches the global leaderboard and posts the player's score, each as a request to the game
 * server that needs a login. The fetched rows are packed strings inside the JSON, so they are
 * taken out first, the other fields are read straight into the result, and the rows are then
 * unpacked into items one by one.
 */
#include "sdk/services/qbx_leaderboard.h"

#include "sdk/services/service_request.h"

namespace pan::sdk {
namespace {

struct LeaderboardUpdateScoreRequest {
  int64_t score = 0;
  FIELDS(score)
};

/// A row is "countryCode|country|userId|userName|avatar|score", and the player's own ends in "|0".
std::optional<LeaderboardItem> ReadRow(const std::string& row) {
  constexpr size_t kParts = 6;
  const std::vector<std::string> parts = Split(row, '|');
  // The seventh part is optional: "US|United States|7|Bob|a.png|50" is kept with isSelf false, the
  // same row with "|0" added gets true, and a row of five parts is dropped.
  if (parts.size() < kParts) return std::nullopt;
  return LeaderboardItem{.countryCode = parts[0],
                         .country = parts[1],
                         .userId = parts[2],
                         .userName = parts[3],
                         .avatar = parts[4],
                         .score = ParseNumber<int64_t>(parts[5]).value_or(0),
                         .isSelf = parts.size() > kParts && parts[kParts] == "0"};
}

LeaderboardInfo ReadLeaderboard(const std::string& body) {
  Value raw = ParseJson(body);
  std::vector<std::string> rows;
  FromValue(raw["leaderboard"], rows);
  // The struct's field of this name holds items, not strings, so the raw list must go before the
  // struct is read.
  raw.Erase("leaderboard");
  auto info = FromValue<LeaderboardInfo>(raw);
  for (const std::string& row : rows) {
    if (auto item = ReadRow(row)) info.leaderboard.push_back(std::move(*item));
  }
  return info;
}

}  // namespace

void QBXLeaderboard::GetLeaderBoardGlobal(std::function<void(const LeaderboardInfo&)> onComplete,
                                          ErrorCallback errorCallback) {
  const auto read = [onComplete](const std::string& body) { Notify(onComplete, ReadLeaderboard(body)); };
  Send(RequestInfo(Address(Role::Game, "/api/leaderboard/global")), Login::Required, read, std::move(errorCallback));
}

void QBXLeaderboard::UpdateScore(int64_t score, Callback onComplete, ErrorCallback errorCallback) {
  // The callback is copied, not moved, because it serves both a failed request and an answer other
  // than "1".
  Send(Post(Address(Role::Game, "/api/leaderboard/update"), LeaderboardUpdateScoreRequest{score}), Login::Required,
       ExpectingOne(std::move(onComplete), errorCallback), errorCallback);
}

}  // namespace pan::sdk
