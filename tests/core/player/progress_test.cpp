/*
 * Checks how a save turns into progress: stages of levels, keys, open restaurants, tiers,
 * certificates and upgrades. The fixture feeds two small restaurants in as remote values, launches
 * twice and makes 2 the current one. Data() answers for the main save, while ProgressView also
 * serves the event restaurants, which keep levels of their own. PassLevels brings a save to a
 * given point. Stations and ingredients are looked up in the kitchen of currentChapter, so it has
 * to be set before a question that takes only an id.
 */
#include "engine/data/preferences.h"
#include "support/player_test.h"
#include "support/test_log.h"

namespace pan {
namespace {

using testing::ElementsAre;

constexpr int kOven = 10;
constexpr int kGrill = 11;
constexpr int kBun = 1000;
constexpr int kSauce = 2000;

// The lists are indexed by level, starting at 1: the oven works in 6, 5 and 4 s, and 50 is the
// price of going from level 1 to 2. The upgrade order is made of id_level entries, with one
// unreadable entry among them that has to be passed over. The sauce has a value for one level
// only.
std::string Kitchen(int id) {
  return fmt::format(R"({{"id":{}, "keyRequired":15, "levelProgressLock":[10,30],
    "shopUpgradeProgress":"10_2-1000_2-junk-10_3",
    "machines":[{{"id":10, "workTimes":[6,5,4], "upgradePrices":[0,50,80], "upgradeTimes":[0,30,60], "rewardExps":[0,1,2]}},
                {{"id":11, "unlock":12, "upgradePrices":[0,500,800]}}],
    "ingredients":[{{"id":1000, "golds":[7,9,11], "upgradePrices":[0,20,40]}}, {{"id":2000, "golds":[8]}}]}})",
                     id);
}

/// Restaurants 2 and 51 are the same small kitchen, and 2 is the current one.
class ProgressTest : public PlayerTest {
 protected:
  ProgressTest() {
    const Remote remote{
        {"res_config_2", Kitchen(2)},
        {"res_config_51", Kitchen(51)},
        {"level_2_1", R"({"chapter":2, "key":1})"},
        {"level_2_2", R"({"chapter":2, "id":2, "key":2, "objective":[10,20,30], "conditionType":[0,7,3]})"},
        {"level_51_1", R"({"chapter":51})"}};
    // The event restaurants are read at launch, so they see a remote value from the second run on.
    LaunchWithoutLoading(remote);
    Launch(remote);
    Data().currentChapter = 2;
  }
  // Sets the tier directly, without the run of results that would lead to it.
  static void SetTier(PlayerTier tier) { Data().gameData.playerTier = tier; }
};

using QuitTest = PlayerTest;

TEST_F(QuitTest, WhatChangedWithoutAskingForASaveIsWrittenOnTheWayOut) {
  constexpr int kGuide = 4242;
  driver->Wait(1);
  // The list is changed in place, past any setter that could save it, so the id reaches the next
  // run only through the write made as this one ends.
  Data().GetTutorialData().push_back(kGuide);
  Launch();
  EXPECT_THAT(Data().GetTutorialData(), testing::Contains(kGuide));
}

TEST(GameDataTest, ExperienceCurve) {
  GameData data;
  // The pairs stand on both sides of a threshold, which itself belongs to the higher level: 349 is
  // level 1 and 350 is level 2.
  for (const auto& [xp, level] :
       std::map<int, int>{{0, 1}, {349, 1}, {350, 2}, {3509, 9}, {3510, 10}, {5561, 11}, {7727, 12}}) {
    data.xp = xp;
    EXPECT_EQ(data.Level(), level) << xp;
  }
}

// From Normal, five wins in a row lead to Harder, and four losses, or three with an item, lead to
// Easier. One win ends Easier, but Harder takes three losses to fall back to Normal. It does not
// drop on to Easier at the fourth loss, though it has by the sixth.
TEST(GameDataTest, StreaksMoveTheTier) {
  // W is a win, L a loss, and I a loss although an item was used.
  const std::map<std::string, PlayerTier> cases{
      {"WWWW", PlayerTier::Normal},      {"WWWWW", PlayerTier::Harder},      {"LLL", PlayerTier::Normal},
      {"LLLL", PlayerTier::Easier},      {"III", PlayerTier::Easier},        {"IIL", PlayerTier::Normal},
      {"IIIW", PlayerTier::Normal},      {"WWWWWLL", PlayerTier::Harder},    {"WWWWWLLL", PlayerTier::Normal},
      {"WWWWWLLLL", PlayerTier::Normal}, {"WWWWWLLLLLL", PlayerTier::Easier}};
  for (const auto& [results, tier] : cases) {
    GameData data;
    for (const char result : results) data.SaveGameResult(result == 'W', result == 'I');
    EXPECT_EQ(data.playerTier, tier) << results;
  }
}

TEST_F(ProgressTest, TheFirstRestaurantKnowsNoTiers) {
  Data().currentChapter = 1;
  for (int i = 0; i < 5; ++i) PlayerClassifyController::instance->SaveGameResult(true, false);
  EXPECT_EQ(Data().gameData.playerTier, PlayerTier::Normal);
  // Results do not move the tier here, and a tier that is already stored is read as Normal as
  // well.
  SetTier(PlayerTier::Harder);
  EXPECT_EQ(PlayerClassifyController::instance->GetPlayerTier(), PlayerTier::Normal);
}

TEST_F(ProgressTest, TheTierShiftsTimesValuesAndPatienceButNotInEvents) {
  struct Case {
    PlayerTier tier;
    float workTime;
    int gold;
    int patience;
  };
  const std::vector dish{kBun, kSauce};
  ProgressView& event = ProgressView::For(true);
  event.currentChapter = 51;
  // At level 2 the oven takes 5 s, and the dish is worth 7 for the bun and 8 for the sauce, 15 in
  // all. Easier shortens the time, raises the value and lengthens the patience; Harder changes
  // time and patience but leaves the value at 15.
  Data().SetMachineLevel(kOven, 2);
  for (const Case& c : {Case{PlayerTier::Easier, 3.5, 22, 35}, Case{PlayerTier::Normal, 5, 15, 30},
                        Case{PlayerTier::Harder, 5.75, 15, 25}}) {
    SetTier(c.tier);
    EXPECT_FLOAT_EQ(Data().GetMachineWorkTime(kOven), c.workTime);
    EXPECT_EQ(Data().GetFoodValue(dish), c.gold);
    EXPECT_EQ(Data().GetLevel(2, 1)->GetCustomerWaitTime(), c.patience);
    // With true as second argument the tier is left out.
    EXPECT_EQ(Data().GetMachineWorkTime(kOven, true), 5);
    EXPECT_EQ(event.GetMachineWorkTime(kOven), 5) << "an event's values are those at the main save's level";
    EXPECT_EQ(event.GetFoodValue(dish), 15);
  }
  // The event's own oven is still at level 1, although its values above were those of level 2.
  EXPECT_EQ(event.GetMachineLevel(kOven), 1);
}

TEST_F(ProgressTest, EachWinMovesALevelToItsNextStageAndOneOfThemEarnsTheKey) {
  const LevelPtr level = Data().GetLevel(2, 2);
  PassLevels(2, 1);
  std::vector<std::string> seen;
  for (int win = 0; win < 5; ++win) {
    // Noted before each win, so the first entry shows no win yet. The second win brings the last
    // stage and the key, and moves the focus to level 3. Just is set for that one entry, and
    // further wins change nothing. Level 2 reads as 17 because the count runs on from the
    // restaurant before.
    seen.push_back(fmt::format("{} {} keys={} just={:d} focus={} {}", level->Objective(),
                               EnumName(level->ConditionType()), Data().GetRestaurantKeyGranted(2),
                               level->IsJustGrantKey(), Data().GetFocusKeyLevel(2), Data().GetLevelText(2, 2).Plain()));
    Data().SetLevelState(*level, 2, 2);
  }
  EXPECT_THAT(seen,
              ElementsAre("10 None keys=1 just=0 focus=2 Level 17 - 1", "20 None keys=1 just=0 focus=2 Level 17 - 2",
                          "30 NoLostCustomer keys=2 just=1 focus=3 Level 17 - 3",
                          "30 NoLostCustomer keys=2 just=0 focus=3 Level 17 - 3",
                          "30 NoLostCustomer keys=2 just=0 focus=3 Level 17 - 3"));
}

TEST_F(ProgressTest, LevelsArePlayedInPassesAndStationsUnlockOnTheWay) {
  // The same steps have to hold for the main save and for the event's.
  for (const int chapter : {2, 51}) {
    ProgressView& view = ProgressView::OfChapter(chapter);
    view.currentChapter = chapter;
    PassLevels(chapter, 11);
    EXPECT_EQ(view.GetNextLevel(chapter), 12);
    EXPECT_EQ(view.GetHighestLevel(chapter), 11);
    EXPECT_FALSE(view.IsMachineUnlocked(kGrill, 3));
    EXPECT_TRUE(view.IsMachineUnlocked(kGrill, 12));
    PassLevels(chapter, 30);
    // The third argument takes the levels into a later pass. With four of them in the second pass
    // the next level is 5, and the grill, which needs level 12, stays open even at level 1 because
    // the first pass went beyond it.
    PassLevels(chapter, 4, 2);
    EXPECT_EQ(view.GetNextLevel(chapter), 5);
    EXPECT_TRUE(view.IsMachineUnlocked(kGrill, 1));
    // With the last pass complete there is no level left to win, and the answer falls back to 1.
    PassLevels(chapter, 30, 3);
    EXPECT_EQ(view.GetNextLevel(chapter), 1);
  }
}

TEST_F(ProgressTest, KeysOpenRestaurantsUpToTheLast) {
  const TestLog levelsWithoutContent;
  PassLevels(1, 14);
  PassLevels(3, 5);
  EXPECT_EQ(Data().GetTotalKeyGranted(), 14) << "keys beyond a restaurant without any do not count";
  EXPECT_FALSE(Data().IsRestaurantUnlocked(2));
  // Restaurant 2 asks for 15 keys, so this one more level opens it.
  PassLevels(1, 15);
  EXPECT_EQ(Data().GetHighestRestaurant(), 2);
  EXPECT_EQ(Data().GetMaxPassedLevelToInt(), 15);

  // Completes 16 restaurants in all passes, 525 levels, and adds 7 of the 17th, which makes 532.
  for (int chapter = 1; chapter <= 16; ++chapter) PassLevels(chapter, countLevelChap.at(chapter), 3);
  PassLevels(17, 7, 3);
  EXPECT_EQ(Data().GetMaxPassedLevelToInt(), 532);
  EXPECT_EQ(Data().GetFocusKeyLevelOfZone(3), 8);
  EXPECT_EQ(Data().GetFocusKeyLevelOfZone(1), -1);
  // Takes one level of restaurant 5 back to no stage, so zone 1, which had nothing left to aim at,
  // points to level 3 again.
  Data().gameData.SetLevelState(5, 3, 0, false);
  EXPECT_EQ(Data().GetFocusKeyLevelOfZone(1), 3);

  Data().gameData.levelStates.clear();
  EXPECT_EQ(Data().HighestRestaurant(), 17) << "a restaurant stays open for the run";
  Data().SaveData(GameData{});
  EXPECT_EQ(Data().HighestRestaurant(), 1) << "an adopted save opens only what it has reached";
  // Both ends of a zone are tried where they matter: 4 is still zone 0 and 5 is zone 1. Restaurant
  // 18, past the last one, gives zone 0.
  for (const auto& [chapter, zone] : std::map<int, int>{{4, 0}, {5, 1}, {13, 2}, {14, 3}, {17, 3}, {18, 0}}) {
    EXPECT_EQ(DataController::GetZoneIndexByChapter(chapter), zone);
  }
}

TEST_F(ProgressTest, RestaurantsLeftBehindKeepTheirRewardsAndCertificates) {
  // Older versions kept a claimed completion reward in a preference of its own.
  IntPref("res_reward3").Set(1);
  EXPECT_FALSE(Data().HasRestaurantRewarded(2));
  EXPECT_TRUE(Data().HasRestaurantRewarded(3));
  Data().SetRestaurantRewarded(5);
  // The entry of a restaurant is at its number less one. The 1 for restaurant 3 comes from the old
  // preference and the 1 for 5 from the call above.
  EXPECT_THAT(Data().gameData.restaurantRewardRecords, ElementsAre(0, 0, 1, 0, 1));

  Data().gameData.highestRestaurant = 5;
  EXPECT_THAT(Data().gameData.GetCertificateDataAtRes(3).rewardRecord, ElementsAre(1, 1, 1));
  EXPECT_TRUE(Data().gameData.GetCertificateDataAtRes(4).isCompletedCertificate);
  // Restaurants below the highest count as completed, the highest itself does not. Asking here
  // also creates the record of 5, which the later rise to 9 must leave as it is.
  EXPECT_THAT(Data().gameData.GetCertificateDataAtRes(5).rewardRecord, ElementsAre(0, 0, 0));
  Data().gameData.highestRestaurant = 9;
  EXPECT_FALSE(Data().gameData.GetCertificateDataAtRes(5).isCompletedCertificate) << "made once, then kept";
}

TEST_F(ProgressTest, ItemsUnlockWhenTheirLevelIsReached) {
  const auto unlocked = [](const char* level) { return ItemData{.unlock = level}.IsUnlock(); };
  PassLevels(1, 11);
  EXPECT_TRUE(unlocked("3_1"));
  EXPECT_TRUE(unlocked("1_11"));
  EXPECT_FALSE(unlocked("1_12"));
  EXPECT_FALSE(unlocked("2_7"));
  EXPECT_FALSE(unlocked("soon"));
  // A second pass over the same 11 levels opens "1_12", although level 12 itself has not been won.
  PassLevels(1, 11, 2);
  EXPECT_TRUE(unlocked("1_12"));
  EXPECT_EQ(ItemData{.unlock = "1_12"}.GetItemUnlockMessage().Plain(), "Unlocks at level 12 of Breakfast Cafe");
}

TEST_F(ProgressTest, UpgradesAreRecommendedPricedAndTimed) {
  // Enough for the oven at 50. The grill is not offered, being locked until level 12.
  Data().SetGold(60);
  EXPECT_THAT(Data().GetAllUpgradeableMachines(), ElementsAre(kOven));
  EXPECT_EQ(Data().GetRecommendUpgradeId(), kOven);
  EXPECT_EQ(Data().GetRecommendIngredientUpgradeId(), kBun);

  Data().AddMachineUpgradeProcess(kOven);
  driver->Skip(20);
  EXPECT_FALSE(Data().HasJustCompletedMachineUpgradeProcess(kOven));
  // The upgrade takes 30 s: 20 have passed, and 11 more taken off complete it.
  Data().DecreaseMachineUpgradeTime(kOven, 11);
  EXPECT_TRUE(Data().HasJustCompletedMachineUpgradeProcess(kOven));
  Data().CompletedMachineUpgrade(kOven, false, true);
  EXPECT_FALSE(Data().HasJustCompletedMachineUpgradeProcess(kOven));
  EXPECT_EQ(Data().GetMachineUpgradeCost(kOven), 80);
  // The oven has reached level 2, so the order moves on to its next entry, the bun at level 2.
  EXPECT_EQ(Data().GetRecommendUpgradeId(), kBun);

  // More rounds than there are levels. The oven stops at 3, the length of its lists, and from
  // there the prices are set far out of reach, the experience is 0 and nothing is recommended.
  for (int i = 0; i < 3; ++i) {
    Data().CompletedMachineUpgrade(kOven, true, true);
    Data().CompletedIngredientUpgrade(kBun);
  }
  EXPECT_EQ(Data().GetMachineLevel(kOven), 3);
  EXPECT_EQ(Data().GetMachineUpgradeCost(kOven), 10'000'000);
  EXPECT_EQ(Data().GetIngredientUpgradeCost(kBun), 1'000'000);
  EXPECT_EQ(Data().GetMachineUpgradeExp(kOven), 0);
  EXPECT_EQ(Data().GetRecommendUpgradeId(), -1);
}

TEST_F(ProgressTest, FaultyRecordsGiveNeutralAnswers) {
  // Written straight into the save, as a damaged one might hold them. A level past the end of a
  // list takes its last value: 4 s for the oven and 8 for the sauce, which has only one.
  Data().gameData.machineStates = {{.id = kOven, .level = 9}};
  Data().gameData.ingredientStates = {{.id = kSauce, .level = 3}};
  EXPECT_EQ(Data().GetMachineWorkTime(kOven), 4);
  EXPECT_EQ(Data().GetIngredientValue(kSauce), 8);

  TestLog log;
  EXPECT_EQ(Data().GetMachineWorkTime(12345), 0);
  EXPECT_THAT(log.errors, ElementsAre("restaurant 2 has no station 12345"));
  Data().itemsData.items.clear();
  EXPECT_EQ(Data().GetRandomItemId(), 0);
  EXPECT_EQ(Data().GetItemCost(ItemId::kPudding), -1);
  // A level that does not exist is replaced by level 1 of restaurant 1, so there is still a
  // current level.
  LevelDataController::instance->LoadLevel(1, 999);
  EXPECT_EQ(LevelDataController::instance->currentLevel->Id(), (LevelId{1, 1}));
}

}  // namespace
}  // namespace pan
