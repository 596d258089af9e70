/*
 * Sends "set" lines to the lab's command interpreter and checks the answer, the live game data and
 * the files under the data folder. Run hands a line to the fixture's driver and Save looks up the
 * current game's record, so each test compares what was said with what the game now holds. Timing
 * matters: some tests send their lines before driver.Start and expect the login to keep them, the
 * others first enter a menu and expect the running game to follow.
 */
#include <gmock/gmock.h>

#include "core/player/data_controller.h"
#include "core/prefs.h"
#include "engine/data/files.h"
#include "engine/data/localization.h"
#include "lab/commands.h"
#include "support/game.h"

namespace pan::lab {
namespace {

using testing::HasSubstr;

class StateCommandsTest : public GameTest {
 protected:
  Value Run(std::string_view line) { return Execute(driver, line); }
  // Looks up the instance at each call, so it follows the game across driver.Restart, where a
  // reference kept from before could be stale.
  static GameData& Save() { return DataController::instance->gameData; }
};

TEST_F(StateCommandsTest, ASaveSetBeforeTheLoginIsTheOneThatTheLoginReads) {
  for (const char* line : {"set save.gold 500", "set save.profileDatas.avatarID 3"}) {
    EXPECT_TRUE(Run(line)["ok"].AsBool()) << line;
  }
  driver.Start();
  EXPECT_EQ(Save().gold, 500);
  EXPECT_EQ(Save().profileDatas.avatarID, 3);
  EXPECT_EQ(Save().energy, kStartingMaxEnergy) << "the other fields are those of a new player";
  driver.Restart();
  // Loading again makes the 500 below come from storage and not from memory that the first run
  // filled.
  DataController::instance->LoadLocalData();
  EXPECT_EQ(Save().gold, 500) << "it is on disk";
}

TEST_F(StateCommandsTest, APreferenceSetBeforeTheLoginIsThereForTheLaunchsOwnChoices) {
  EXPECT_TRUE(Run("set pref language_code FR")["ok"].AsBool());
  EXPECT_EQ(Localization::Get().Current().name, "French") << "the language is chosen as the game starts";
  driver.Start();
  EXPECT_EQ(Localization::Get().Current().name, "French");
}

TEST_F(StateCommandsTest, ASaveSetDuringARunShowsAtOnce) {
  ASSERT_TRUE(Run("menu 1 3")["ok"].AsBool());
  EXPECT_EQ(Run("set save.gold 4321")["value"], 4321);
  EXPECT_THAT(ReadFile(driver.DataPath() / "data.dat").bytes, HasSubstr(R"("gold":4321)")) << "on disk with its answer";
  EXPECT_EQ(Run("set pref MAX_ENERGY 8")["type"], "Int");
  EXPECT_THAT(ReadFile(driver.DataPath() / "prefs.json").bytes, HasSubstr(R"("MAX_ENERGY": 8)"));
  EXPECT_EQ(Run("set save.completedTutorials [201, 202]")["value"], Value::List({201, 202}))
      << "a value may hold blanks";
  EXPECT_EQ(Run(R"(set save.profileDatas {"avatarID": 3, "fullName": "Two  Words"})")["value"]["fullName"],
            "Two  Words")
      << "blanks after a colon and inside a text are kept";
  EXPECT_EQ(Save().profileDatas.avatarID, 3);
  driver.Wait(0.5);
  EXPECT_TRUE(driver.Sees("4321")) << "the top bar counts it";
  // A number in the path picks an entry of a list, here the first level state.
  EXPECT_EQ(Run("set save.levelStates.0.level 2")["value"], 2);
  EXPECT_EQ(Run("set save.userID 12345")["value"], "12345") << "a number for a text field is the text";
}

TEST_F(StateCommandsTest, APreferenceIsStoredWithTheTypeThatTheGameReadsItWith) {
  ASSERT_TRUE(Run("menu 1 3")["ok"].AsBool());
  EXPECT_EQ(Run("set pref MAX_ENERGY 8")["type"], "Int");
  EXPECT_EQ(DataController::MaxEnergy(), 8);
  // The declared type wins over the look of the word: "8" is an Int for MAX_ENERGY but a Float
  // here, and "7" stays text below. An undeclared name takes its type from the word, so 2.5
  // becomes a Float.
  EXPECT_EQ(Run("set pref user_iap_value 8")["type"], "Float") << "declared a float, though the word is whole";
  EXPECT_EQ(prefs::kUserIapValue.Get(), 8.f);
  EXPECT_EQ(Run("set pref paying_type 7")["type"], "String");
  EXPECT_EQ(prefs::kPayingType.Get(), "7");
  EXPECT_EQ(Run("set pref never_declared 2.5")["type"], "Float");
  EXPECT_EQ(FloatPref("never_declared").Get(), 2.5f);
}

TEST_F(StateCommandsTest, WhatTheRecordDoesNotHoldIsRefusedAndChangesNothing) {
  ASSERT_TRUE(Run("menu 1 3")["ok"].AsBool());
  const int gold = Save().gold;
  // In turn: an unknown field, a word for a number, a list entry that does not exist, a path that
  // goes on below a number, an empty path, a target that is neither save nor pref, a word for an
  // Int preference, and a missing value.
  for (const char* line :
       {"set save.nothing 1", "set save.gold many", "set save.levelStates.999.state 1", "set save.gold.more 1",
        "set save.", "set gold 1", "set pref MAX_ENERGY lots", "set pref MAX_ENERGY"}) {
    EXPECT_FALSE(Run(line)["ok"].AsBool()) << line;
  }
  EXPECT_EQ(Save().gold, gold);
  EXPECT_EQ(DataController::MaxEnergy(), kStartingMaxEnergy);
}

}  // namespace
}  // namespace pan::lab
