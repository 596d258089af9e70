/*
 * Checks the save file from its bytes up to the rules a player notices: when it is written, what
 * survives a quit or a kill, and how damaged or older files are taken in. Most tests plant bytes
 * in the data folder, launch the game on them and compare the loaded record with the stored one.
 * Saves are written a little after they are asked for, so the waits between steps matter. The
 * folder outlives a relaunch, which lets one test follow a save through several runs.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/player/event_data_controller.h"
#include "core/prefs.h"
#include "core/save/save_file.h"
#include "engine/base/random.h"
#include "engine/data/data_folder.h"
#include "engine/data/string_file.h"
#include "engine/time/wall_clock.h"
#include "support/player_test.h"
#include "support/test_log.h"

namespace pan {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class SaveTest : public PlayerTest {
 protected:
  // Decodes the stored bytes instead of asking the game, so a test can tell what was written from
  // what is still only in memory.
  static GameData Stored(std::string_view name = "data.dat") {
    return FromJson<GameData>(DecodeStringFile(DataFolder::Get().Read(name).bytes));
  }
  // Ends the game before replacing the file, as a quitting game writes its pending save and would
  // overwrite the planted bytes. No driver is left afterwards, so a launch has to follow.
  void Plant(const std::string& bytes, std::string_view name = "data.dat") {
    driver.reset();
    ReplaceFile(options.data / name, bytes);
  }
};

// Joins the keys in the order the record holds them, so {"a":1,"b":2} gives "a b" and a changed
// order shows up as well as a missing key.
std::string KeysOf(const Value& record) {
  std::string keys;
  for (const auto& member : record.Members()) keys += (keys.empty() ? "" : " ") + member.key;
  return keys;
}

TEST_F(SaveTest, TheFileIsThreeRecordsAroundTheJsonInItsFixedOrder) {
  // Puts one entry into the list of machine upgrades, whose first element is looked at below.
  Data().AddMachineUpgradeProcess(1100);
  driver->Wait(0.2);

  const std::string json = Data().gameData.ToJson();
  // The length below is spelled out as exactly two bytes of seven bits, which holds from 128 up to
  // 16383.
  ASSERT_TRUE(json.size() >= 1 << 7 && json.size() < 1 << 14);
  // The s suffix keeps the zero bytes; without it the text would end at the first of them, which
  // is its very first byte.
  const std::string header = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0"s;
  // The low seven bits come first, with the high bit set to say that another byte follows. A
  // length of 1000 becomes 0xE8 0x07, since 1000 = 7 * 128 + 104.
  const std::string length{static_cast<char>((json.size() & 0x7f) | 0x80), static_cast<char>(json.size() >> 7)};
  EXPECT_EQ(DataFolder::Get().Read("data.dat").bytes, header + "\6\1\0\0\0"s + length + json + "\x0b");

  const Value record = ParseJson(json);
  EXPECT_EQ(KeysOf(record),
            "xp gold ruby energy rank energyTimeStamp unlimitedEnergyTimeStamp IceCreamTimeStamp videoRewardTimeStamp "
            "specialWeekendTimeStamp bonusSundayTimeStamp pbTimeStamp unlimitedAntiOvercookTimeStamp "
            "unlimitedInstantCookTimeStamp unlimitedAutoServedTimeStamp unlimitedEnergyTime IceCreamTimeDuration "
            "videoRewardDuration pbTimeDuration unlimitedAntiOvercookTime unlimitedInstantCookTime "
            "unlimitedAutoServedTime gameResultRecords restaurantRewardRecords customerCollection avatarCollection "
            "levelRewardProgress itemStates machineStates ingredientStates levelStates achivementDatas "
            "completedTutorials IceCreamLevel userID SaveTime IapDaily userIapValue RemoveAds hasClaimLoginReward "
            "Subscribed pbLevel pbRuby canShowZoneOffer highestRestaurant restaunrantUnlockReward totalWin totalCombo "
            "totalLike totalServedFood totalPlayedGame hasKeyGrantedFeatureUpdated hasUpdateLevelStatePatch "
            "profileDatas borderCollection WavedFriendList certificateDatas upgradeIngredientProcesses "
            "upgradeMachineProcesses levelEarnings grantedOrders");
  EXPECT_EQ(KeysOf(record["upgradeMachineProcesses"].At(0)),
            "id level timeStamp hasCompleteUpgradeInMenu hasCompleteUpgradeInGame hasUsedX2Speed");
  EXPECT_EQ(record["energy"], Value(5));
  EXPECT_EQ(record["itemStates"].Size(), ItemId::kAll.size());
  EXPECT_EQ(record["profileDatas"]["fullName"], Value("136886"));
  // The time is taken while saving, a moment before this line, so it may differ by up to one
  // second.
  EXPECT_NEAR(record["SaveTime"].AsDouble(), WallClock::LocalNow().Ticks(), kTicksPerSecond);
}

TEST_F(SaveTest, ASaveTakesTheRecordAsItIsLaterEvenInFrozenTime) {
  driver->Wait(0.2);
  // Stops game time; the delay before a save is written must run out all the same.
  Time::SetScale(0);
  Data().SaveData();
  // Changed after the save was asked for, yet part of it: the record is read when the write
  // happens. Until then the file still holds 0.
  Data().SetGold(7);
  EXPECT_EQ(Stored().gold, 0);
  driver->Wait(0.15);
  EXPECT_EQ(Stored().gold, 7);
}

TEST_F(SaveTest, APendingSaveSurvivesAReloadAndAQuit) {
  Data().SetGold(10);
  Data().SaveData();
  // Reloads before the delay has passed, so without the pending save being honoured the gold would
  // fall back to its old value.
  Data().LoadLocalData();
  EXPECT_EQ(Data().Gold(), 10);

  Data().SetGold(20);
  Data().SaveData();
  // Ends the running game while its save is still pending.
  Launch();
  EXPECT_EQ(Data().Gold(), 20);

  LaunchWithoutLoading();
  // No record has been loaded in this run, so a save here would put a blank one over the player's
  // 20 gold.
  Data().SaveData();
  Launch();
  EXPECT_EQ(Data().Gold(), 20) << "a record that was never loaded replaced the save";
}

TEST_F(SaveTest, ADamagedFileIsKeptAsideAndThePlayerStartsAfresh) {
  const std::string good = EncodeStringFile(R"({"gold":99})");
  std::string noise(300, 0);
  Random random;
  for (char& byte : noise) byte = static_cast<char>(random.Next());
  // The first 22 bytes are all that precedes the length: 17 of header and 5 that open the text.
  // The length put in their place reads as 2147483647, while just two bytes of text follow.
  const std::string overLong = good.substr(0, 22) + "\xff\xff\xff\xff\x07{}\x0b";

  TestLog log;
  int copies = 0;
  // In turn: an empty file, one cut short, noise, an impossible length, JSON that breaks off, JSON
  // that is not an object, and a field of the wrong type.
  for (const std::string& bytes :
       {""s, good.substr(0, good.size() - 4), noise, overLong, EncodeStringFile("{\"gold\":"), EncodeStringFile("[1]"),
        EncodeStringFile(R"({"gold":"much"})")}) {
    Plant(bytes);
    Launch();
    driver->Wait(0.2);
    DataFolder::Get().Flush();
    // The energy of a new player, which shows that a fresh record was written in place of the
    // damaged one.
    EXPECT_EQ(Stored().energy, 5);
    // The folder is kept from case to case, so the number rises and no earlier copy is replaced.
    const FileContents kept = ReadFile(options.data / fmt::format("data.dat.damaged-{}", ++copies));
    EXPECT_TRUE(kept && kept.bytes == bytes) << "case " << copies;
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());

  // Complete records followed by 300 stray bytes: reading stops at the end record, and the save
  // counts as whole.
  Plant(good + noise);
  Launch();
  EXPECT_EQ(Data().Gold(), 99) << "what follows the end record is no damage";
}

// Before the first lesson, the player hears that their save could not be read and under which name it is kept, until
// they have closed that notice.
TEST_F(SaveTest, APlayerWhoseSaveWasSetAsideIsToldUnderWhichNameOnce) {
  const TestLog log;
  Plant("not a save");
  // Starts the game anew on the same folder and reports whether the notice came up. It returns
  // before its other checks when there is none, so the last call can use it to show that the
  // notice stays away.
  const auto told = [&] {
    driver.emplace(options);
    driver->Start();
    if (!driver->Sees("SaveSetAsideNotice")) return false;
    EXPECT_EQ(driver->SceneName(), "Login") << "the game waits for the player";
    driver->Wait(1);
    const std::vector<lab::Sight> labels = driver->Labels();
    EXPECT_TRUE(std::ranges::any_of(labels, [](const lab::Sight& label) {
      return label.text.find("kept as data.dat.damaged-1.") != std::string::npos;
    })) << testing::PrintToString(labels.size());
    return true;
  };
  ASSERT_TRUE(told());
  // Quits with the notice still open, which must not count as having read it.
  driver.reset();
  ASSERT_TRUE(told()) << "a notice left open is shown again";
  driver->Tap("SaveSetAsideNotice/Body/Ok");
  driver->Until([&] { return driver->SceneName() != "Login" && driver->SceneName() != "Loading"; });
  EXPECT_FALSE(told());
  EXPECT_NE(driver->SceneName(), "Login");
}

TEST_F(SaveTest, AFileThatCannotBeOpenedIsNotOverwritten) {
  driver.reset();
  // A link to itself cannot be opened by anyone, whatever their rights.
  std::filesystem::remove(options.data / "data.dat");
  std::filesystem::create_symlink("data.dat", options.data / "data.dat");
  const TestLog log;
  Launch();
  driver.reset();
  // The link itself has been moved aside. is_symlink looks at the link without following it, which
  // could not succeed for one that points at itself.
  EXPECT_TRUE(std::filesystem::is_symlink(options.data / "data.dat.damaged-1"));
}

TEST_F(SaveTest, AKillAtAnyMomentLeavesASaveThatLoads) {
  GameData record = Data().gameData;
  // A good save with gold 1 exists before the first kill, so even a child that dies before writing
  // leaves something to load. The child only counts upwards, so gold stays above 0.
  record.gold = 1;
  Plant(EncodeStringFile(record.ToJson()));
  for (int round = 0; round < 12; ++round) {
    const pid_t child = fork();
    // The child writes until it is killed and never leaves this block, so it cannot run on into
    // the rest of the test.
    if (child == 0) {
      DataFolder dataFolder(options.data);
      for (;; dataFolder.Flush()) {
        // Long and short records alternate: gold 2 goes with one tutorial, gold 3 with 20,000. A
        // half-replaced file would thus mix very different lengths.
        record.completedTutorials.resize(++record.gold % 2 ? 20'000 : 1);
        WriteSaveFile("data.dat", record);
      }
    }
    // From 2 ms in the first round to 20.7 ms in the last, so the kill falls at different points
    // of the writing.
    usleep(2000 + round * 1700);
    kill(child, SIGKILL);
    // Waits until the child is gone before the folder is opened here, and clears away its process
    // entry.
    waitpid(child, nullptr, 0);
    const DataFolder dataFolder(options.data);
    const std::optional<GameData> loaded = ReadSaveFile("data.dat", {});
    ASSERT_TRUE(loaded && loaded->gold > 0);
  }
}

TEST_F(SaveTest, AnOlderSaveIsRepairedOnce) {
  // Item 7 is unknown and 120000 is known. Level 3 of chapter 2 appears twice, and the entry with
  // state 2, the first, is the one that stays. Chapter 40 has no content.
  Plant(EncodeStringFile(R"({"itemStates":[{"id":7,"quantity":1},{"id":120000,"quantity":4}], "levelStates":[
      {"chapterId":2,"id":3,"level":2}, {"chapterId":2,"id":3,"level":3,"hasKeyGranted":true},
      {"chapterId":2,"id":4,"level":1}, {"chapterId":40,"id":1,"level":1}]})"));
  TestLog log;
  // Both levels grant their key at state 2. Level 3 has reached it and level 4, at state 1, has
  // not, so the repair grants one key.
  Launch({{"level_2_3", R"({"key":2})"}, {"level_2_4", R"({"key":2})"}});
  EXPECT_EQ(Data().GetLevelState(2, 3), 2);
  EXPECT_EQ(Data().GetRestaurantKeyGranted(2), 1);
  EXPECT_EQ(Data().GetLevelState(40, 1), 1) << "a level without content keeps its state";
  EXPECT_EQ(Data().gameData.itemStates.size(), ItemId::kAll.size());
  EXPECT_EQ(Data().GetItemQuantity(120000), 4);
  EXPECT_EQ(Data().GetItemQuantity(7), 0);
  EXPECT_EQ(Data().Energy(), 0) << "a missing key is zero, not a new player's value";

  // Level 4 would now qualify with its state of 1, but the repair has been done and is not
  // repeated, so the count stays at 1.
  Launch({{"level_2_4", R"({"key":1})"}});
  EXPECT_EQ(Data().GetRestaurantKeyGranted(2), 1);
}

TEST_F(SaveTest, AnAdoptedRecordIsRepairedAndWrittenWithItsOwnTime) {
  // Lets the save from the launch be written first, so that it cannot follow the adopted record.
  driver->Wait(0.2);
  Data().SaveData(
      GameData::Parse(ParseJson(R"({"gold":5,"SaveTime":42,"levelStates":[{"chapterId":1,"id":1,"level":3}]})")));
  // Read without a wait: a record handed in is written at once, and its time of 42 is not replaced
  // by the present.
  EXPECT_EQ(Stored().SaveTime, 42);
  EXPECT_EQ(Data().GetTotalKeyGranted(), 1);
}

TEST_F(SaveTest, OnlyTheVeryFirstStartLeadsIntoTheKitchen) {
  std::vector<std::string> scenes;
  const auto start = [&] {
    LaunchWithoutLoading();
    // Drops the handlers already connected, so a start just notes the scene it would enter.
    // Connecting has to come before LoadData, which sends the signal.
    Data().onFirstScene.DisconnectAll();
    Data().onFirstScene.Connect([&](const std::string& scene, bool) { scenes.push_back(scene); });
    Data().LoadData();
  };
  start();
  start();

  // Clearing the data of a signed-in player begins the game anew, under the same id.
  prefs::kLoginType.Set(LoginType::kSocial);
  Data().SaveUserID("chef");
  Data().SetGold(50);
  // Runs in the second game, whose handler is still connected, and so adds the third scene to the
  // list.
  Data().ResetAllData();
  EXPECT_THAT(scenes, ElementsAre("Restaurant1_1", "MainMenu", "Restaurant1_1"));
  EXPECT_EQ(Data().gameData.userID, "chef");
  EXPECT_EQ(Data().Gold(), 0);
}

TEST_F(SaveTest, EventProgressIsSavedAtOnceAndLastsAWeek) {
  struct Case {
    const char* clock;
    int stagesKept;
    int weeksMoved;
  };
  const float firstWeek = prefs::EVENT_TIME_STAMP.Get();
  // The first two visits fall within the week and keep the progress. The third comes two weeks on
  // and drops it. The fourth turns the clock back by a day: progress is dropped again, while the
  // stamp stays where the third put it.
  for (const Case& visit : {Case{"2026-03-01T10:00:01+02:00", 1, 0}, Case{"2026-03-08T09:00+02:00", 1, 0},
                            Case{"2026-03-16T10:00+02:00", 0, 2}, Case{"2026-03-15T09:00+02:00", 0, 2}}) {
    // Played under the clock of the visit before; the new one takes effect with the launch below.
    PassLevels(51, 1);
    EventDataController::instance->SetRestaurantRewarded(51, 0);
    // No wait here, unlike for the player's own save: event progress goes to its own file
    // immediately.
    EXPECT_EQ(Stored("event_data.dat").GetLevelState(51, 1), 1);
    options.clock = visit.clock;
    Launch();
    EXPECT_EQ(ProgressView::For(true).GetLevelState(51, 1), visit.stagesKept) << visit.clock;
    EXPECT_EQ(EventDataController::instance->HasRestaurantRewarded(51, 0), visit.stagesKept == 1);
    EXPECT_EQ(prefs::EVENT_TIME_STAMP.Get(), firstWeek + visit.weeksMoved * kSecondsPerWeek);
    // Event stages are kept apart from the player's record, which must not know them.
    EXPECT_EQ(Data().GetLevelState(51, 1), 0);
  }
}

}  // namespace
}  // namespace pan
