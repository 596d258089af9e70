/*
 * Signs a player in against a local test server and checks which of two saves survives, the one on
 * the device or the one in the account's node. The fixture writes settings that point at the
 * server, launches the game and replaces the listeners of the two signals that end a login, so
 * that a login leaves a word in outcome. SignIn plays through one login, and the cases vary the
 * owner of the local save, the node and the HTTP status. Where the totals are mixed, the choice is
 * left to ProgressAfterLogin.
 */
#include "core/login/database_controller.h"
#include "engine/data/data_folder.h"
#include "engine/render/bitmap.h"
#include "engine/time/wall_clock.h"
#include "support/panel_test.h"
#include "support/test_server.h"

namespace pan {
namespace {

class CloudRestoreTest : public PanelTest {
 protected:
  CloudRestoreTest() {
    // The settings have to name the running server, so they are written before Launch starts the
    // game with them.
    options.settings = folder.path / "settings.json";
    ReplaceFile(
        options.settings,
        fmt::format(R"({{"account": {{"id": "ann", "name": "Ann", "cloudAddress": "{}", "pictureAddress": "{}"}}}})",
                    server.Url(), server.Url("/ann.png")));
    server.Answer("/ann.png", Bitmap(4, 4, Color()).EncodePng());
    Launch();
    // The listeners already connected are dropped first, so that a finished login only adds to
    // outcome.
    Data().onFirstScene.DisconnectAll();
    Data().onFirstScene.Connect([this](const std::string&, bool) { outcome += "goes on"; });
    Frame().menu.savesConflict.DisconnectAll();
    Frame().menu.savesConflict.Connect([this](const GameData&, const GameData&) { outcome += "asks"; });
    Show(R"(<AccountKeeper name="Account"/>)");
  }

  /// With 100 gold and 100 experience in the local save.
  void SignIn(const std::string& localId, const std::string& node, int status = 200) {
    server.Answer("/ann.json", node, status);
    outcome.clear();
    Data().GetGameData().gold = Data().GetGameData().xp = 100;
    Data().SaveUserID(localId);
    Data().SaveData();
    DatabaseController::instance->LoginWithFaceBook();
    // The back key is off from the start of the login and has to be on again once it is over.
    EXPECT_FALSE(Frame().CanBack);
    driver->TapWhenReady("Confirm");
    driver->Until([&] { return !outcome.empty(); });
    // Leaves the panels of the login time to close before they are looked for.
    driver->Wait(0.5);
    EXPECT_TRUE(Frame().CanBack);
    EXPECT_THAT(driver->Panels(), testing::IsEmpty());
  }

  // Everything but gold and experience is copied from the current save. The default date of 0
  // makes the node older than the local save.
  static std::string Node(int gold, int xp, int64_t ticks = 0) {
    GameData copy = Data().GetGameData();
    copy.gold = gold;
    copy.xp = xp;
    return fmt::format(R"({{"ClientID": "ann", "DateTime": {}, "GameData": {}}})", ticks, copy.ToJson());
  }

  TestServer server;
  std::string outcome;
};

// The owner of the local save picks the rule. With "ann" the dates decide: Node(500, 500) from
// date 0 loses although it is ahead, and Node(5, 5, tomorrow) wins although it is behind. With
// another id the totals decide, and an answer without a usable save keeps the local one under its
// id "device".
TEST_F(CloudRestoreTest, TheSaveThatIsAheadOrNewerWins) {
  // 86,400 seconds of 10,000,000 ticks each.
  constexpr int64_t kTicksPerDay = 864'000'000'000;
  const int64_t tomorrow = WallClock::LocalNow().Ticks() + kTicksPerDay;
  const struct {
    const char* story;
    std::string localId;
    std::string node;
    int status = 200;
    int gold = 100;
    std::string id = "ann";
  } cases[] = {
      {.story = "cloud ahead", .localId = "device", .node = Node(500, 100), .gold = 500},
      {.story = "equal", .localId = "device", .node = Node(100, 100)},
      {.story = "local newer", .localId = "ann", .node = Node(500, 500)},
      {.story = "cloud newer", .localId = "ann", .node = Node(5, 5, tomorrow), .gold = 5},
      {.story = "first login", .localId = "device", .node = "null", .id = "device"},
      {.story = "no save in the node", .localId = "device", .node = R"({"ClientID": "ann"})", .id = "device"},
      {.story = "garbage", .localId = "device", .node = "<html>", .id = "device"},
      {.story = "server fault", .localId = "device", .node = Node(500, 500), .status = 500, .id = "device"},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.story);
    SignIn(expected.localId, expected.node, expected.status);
    EXPECT_EQ(outcome, "goes on");
    EXPECT_EQ(Data().Gold(), expected.gold);
    EXPECT_EQ(Data().GetGameData().userID, expected.id);
  }
  // The last four cases left "device" in the save, yet the account's id, name and picture are
  // still there.
  EXPECT_EQ(StringPref("ath_user_id").Get(), "ann");
  EXPECT_EQ(Data().GetGameData().profileDatas.fullName, "Ann");
  EXPECT_TRUE(DataFolder::Get().Exists(DatabaseController::kProfileImage));
}

TEST_F(CloudRestoreTest, MixedTotalsWaitForThePlayersChoice) {
  // The cloud is ahead in gold, 500 to 100, and behind in experience, 5 to 100, so neither save
  // wins by itself.
  SignIn("device", Node(500, 5));
  EXPECT_EQ(outcome, "asks");
  EXPECT_EQ(Data().GetGameData().userID, "device");

  DatabaseController::instance->ProgressAfterLogin(true);
  DatabaseController::instance->LogOutFacebook();
  // Answered once more after the log-out: the cloud save and its id must still stand after the
  // relaunch, with no login left.
  DatabaseController::instance->ProgressAfterLogin(true);
  Launch();
  EXPECT_EQ(Data().Gold(), 500);
  EXPECT_EQ(Data().GetGameData().userID, "ann");
  EXPECT_EQ(prefs::kLoginType.Get(), LoginType::kNone);
}

TEST_F(CloudRestoreTest, ThePlatformSignInLeavesNothingInTheWay) {
  DatabaseController::instance->LoginWithAppleID();
  driver->Wait(0.1);
  EXPECT_TRUE(Frame().CanBack);
  EXPECT_THAT(driver->Panels(), testing::IsEmpty());
}

}  // namespace
}  // namespace pan
