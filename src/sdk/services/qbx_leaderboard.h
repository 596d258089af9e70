/*
 * Declares the records that carry a leaderboard answer to the game, and the static calls that
 * fetch it and send a score.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/fields.h"
#include "sdk/core/request_info.h"

namespace pan::sdk {

struct LeaderboardItem {
  std::string countryCode;
  std::string country;
  std::string userId;
  std::string userName;
  std::string avatar;
  int64_t score = 0;
  bool isSelf = false;
  FIELDS(countryCode, country, userId, userName, avatar, score, isSelf)
};

/// The player's own standing, and the top of the list.
struct LeaderboardInfo {
  std::string username;
  std::string avatar;
  std::string countryCode;
  std::string countryName;
  int64_t score = 0;
  int rank = 0;
  int limit = 0;
  // Filled from the packed rows after the other fields; rows with too few parts are absent.
  std::vector<LeaderboardItem> leaderboard;
  FIELDS(username, avatar, countryCode, countryName, score, rank, limit, leaderboard)
};

/// The one leaderboard of all players.
struct QBXLeaderboard {
  static void GetLeaderBoardGlobal(std::function<void(const LeaderboardInfo&)> onComplete, ErrorCallback errorCallback);
  // onComplete runs only when the server answers "1"; any other answer reaches errorCallback with
  // an empty message.
  static void UpdateScore(int64_t score, Callback onComplete, ErrorCallback errorCallback);
};

}  // namespace pan::sdk
