#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "core/content/item_data.h"
#include "core/save/save_file.h"
#include "engine/data/data_folder.h"
#include "engine/data/json.h"
#include "support/drive_process.h"
#include "support/temp_folder.h"

namespace pan {
namespace {

namespace fs = std::filesystem;

/// A grant that a kill must neither lose nor double: how a player reaches it, the tap that gives it, the preference
/// that marks it given, and what it pays.
struct GrantPath {
  std::string name;
  /// Runs that end normally before the one that is killed, such as a first day before the daily gift.
  std::vector<std::vector<std::string>> earlierRuns;
  std::vector<std::string> steps;
  std::string tap;
  /// An integer preference that is above 0 once the reward is given.
  std::string mark;
  enum class Pays { Gold, Rubies } pays;
  int fewest = 0;
  int most = 0;
  /// The seconds of play from the tap to the kill, with a little jitter added to each.
  std::vector<double> killedAfter{0.0, 0.1, 0.4, 0.8, 1.2, 2.0, 4.0};
};

void PrintTo(const GrantPath& path, std::ostream* out) { *out << path.name; }

struct Seen {
  int gold = 0;
  int rubies = 0;
  bool marked = false;
  bool owes = false;
};

Seen Read(const fs::path& data, const GrantPath& path) {
  const DataFolder folder(data);
  const std::optional<GameData> save = ReadSaveFile("data.dat", {});
  const FileContents file = folder.Read("prefs.json");
  const Value preferences = ParseJson(file ? file.bytes : "{\"ints\":{},\"strings\":{}}");
  const Value* mark = preferences["ints"].Find(path.mark);
  return {.gold = save ? save->gold : 0,
          .rubies = save ? save->ruby : 0,
          .marked = mark && mark->AsDouble() > 0,
          .owes = preferences["strings"].Find("promised_rewards") != nullptr};
}

void Play(const fs::path& data, const std::vector<std::string>& commands) {
  DriveProcess game(data);
  for (const std::string& command : commands) {
    ASSERT_NE(game.Send(command).find(R"("ok":true)"), std::string::npos) << command;
  }
  game.Send("quit");
}

class GrantKillTest : public testing::TestWithParam<GrantPath> {};

// Killed at moments from the tap until the reward has long landed, with a little jitter, each folder relaunched twice:
// the reward is either not given and still on offer, or given, marked and paid once.
TEST_P(GrantKillTest, AKillAtAnyMomentNeitherLosesNorDoublesTheReward) {
  const GrantPath& path = GetParam();
  std::mt19937 random(11);
  int given = 0;
  for (const double seconds : path.killedAfter) {
    SCOPED_TRACE(testing::Message() << "killed " << seconds << " s after the tap");
    const TempFolder folder;
    const fs::path data = folder.path / "data";
    for (const auto& run : path.earlierRuns) Play(data, run);
    const Seen before = Read(data, path);
    ASSERT_FALSE(before.marked);
    {
      DriveProcess game(data);
      for (const std::string& command : path.steps) {
        ASSERT_NE(game.Send(command).find(R"("ok":true)"), std::string::npos) << command;
      }
      ASSERT_NE(game.Send("tap " + path.tap).find(R"("ok":true)"), std::string::npos);
      if (seconds > 0) game.Send(fmt::format("wait {}", seconds));
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
      game.Kill();
    }
    for (int launch = 1; launch <= 2; ++launch) {
      SCOPED_TRACE(testing::Message() << "launch " << launch << " after the kill");
      Play(data, {"start", "wait 1"});
      const Seen after = Read(data, path);
      const int paid = path.pays == GrantPath::Pays::Gold ? after.gold - before.gold : after.rubies - before.rubies;
      EXPECT_FALSE(after.owes);
      if (after.marked) {
        EXPECT_GE(paid, path.fewest);
        EXPECT_LE(paid, path.most);
        given += launch == 2;
      } else {
        EXPECT_EQ(paid, 0);
      }
    }
  }
  EXPECT_GT(given, 0) << "the reward was never given: the path is not reached";
}

const std::vector<std::string> kReturning{"start", "menu 1 8", "wait 1"};
/// A player with every key of the first restaurant, before its last chest, whose opening brings the certificate.
const std::vector<std::string> kBeforeTheLastChest{"start", "menu 1 15", "wait 3"};
std::vector<std::string> OnTheCertificatesCover() {
  std::vector<std::string> steps = kBeforeTheLastChest;
  steps.insert(steps.end(),
               {"tap MysteryBoxTutorialPanel/Spot", "until CertificateCover/Body/Stage/Take 15", "wait 1"});
  return steps;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, GrantKillTest,
    testing::Values(GrantPath{.name = "MapChest",
                              .steps = {"start", "menu 1 7", "wait 1"},
                              .tap = "MysteryBoxTutorialPanel/Spot",
                              .mark = "KeyBoxChefOpen",
                              .pays = GrantPath::Pays::Rubies,
                              .fewest = 10,
                              .most = 10},
                    // The lid lifts, the list shows the chest, and the certificate's cover waits for its Take.
                    GrantPath{.name = "CertificateUpToItsCover",
                              .steps = kBeforeTheLastChest,
                              .tap = "MysteryBoxTutorialPanel/Spot",
                              .mark = "OpenChestLv2",
                              .pays = GrantPath::Pays::Rubies,
                              .fewest = 40,
                              .most = 40,
                              .killedAfter = {0.1, 1.0, 2.5, 4.0, 6.0, 8.0, 10.0}},
                    // The cover flies to the profile, and the popup of the restaurant's reward opens and waits.
                    GrantPath{.name = "CertificateTakenAndItsPopup",
                              .steps = OnTheCertificatesCover(),
                              .tap = "CertificateCover/Body/Stage/Take",
                              .mark = "OpenChestLv2",
                              .pays = GrantPath::Pays::Rubies,
                              .fewest = 40,
                              .most = 40,
                              .killedAfter = {0.0, 0.1, 0.3, 0.6, 0.9, 1.5, 4.0}},
                    GrantPath{.name = "VipWeeksFirstDay",
                              .steps = {"start", "menu 1 8", "wait 1", "tap VipButton", "wait 1", "store complete"},
                              .tap = "Body/Buy",
                              .mark = "daily_vip_reward_status_1",
                              .pays = GrantPath::Pays::Rubies,
                              .fewest = 40,
                              .most = 40},
                    GrantPath{.name = "DailyGift",
                              .earlierRuns = {kReturning},
                              .steps = {"start", "wait 2"},
                              .tap = "Body/ClaimToday",
                              .mark = "received_progress",
                              .pays = GrantPath::Pays::Gold,
                              .fewest = 100,
                              .most = 100},
                    GrantPath{.name = "FreeGiftVideo",
                              .steps = {"start", "menu 1 8", "wait 1", "tap FreeVideoButton", "wait 1", "ad complete"},
                              .tap = "Body/Watch",
                              .mark = "received_ads_progress",
                              .pays = GrantPath::Pays::Gold,
                              .fewest = 60,
                              .most = 60}),
    [](const testing::TestParamInfo<GrantPath>& info) { return info.param.name; });

}  // namespace
}  // namespace pan
