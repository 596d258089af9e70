/*
 * Checks the level list of a restaurant: how rows and scroll position are worked out, which level
 * is selected, and what Play, the key box and the advice popups do. The first two tests call the
 * layout functions alone, and the rest run the game on a save prepared with Reach. Levels come in
 * segments closed by a key box, and the number of opened chests in kKeyBoxChefOpen decides how far
 * the list runs, so tests that change it enter the menu again before they look. Payments are
 * checked after repeated or interrupted taps, to show that they happen once.
 */
#include "support/level_list_test.h"

#include "core/find_in.h"
#include "engine/audio/mixer.h"
#include "menu/levels/level_segments.h"
#include "menu/levels/level_select_helper.h"
#include "menu/map/chest_progress.h"

namespace pan {
namespace {

constexpr const char* kPlay = "Stages/Play";

TEST(LevelRows, TheKeyBoxTakesTheGapOrARowOfItsOwn) {
  using Rows = std::vector<LevelRow>;
  // Levels go three to a row, and the flag marks the row that holds the key box. Four levels leave
  // a gap beside level 4 for it, while three fill their row and push it into an empty one. With
  // both places forbidden there is no box at all.
  EXPECT_EQ(LayOutLevels(4, {}), (Rows{{{1, 2, 3}}, {{4}, true}}));
  EXPECT_EQ(LayOutLevels(3, {}), (Rows{{{1, 2, 3}}, {{}, true}}));
  EXPECT_EQ(LayOutLevels(2, {.inGap = false}), (Rows{{{1, 2}}, {{}, true}}));
  EXPECT_EQ(LayOutLevels(2, {.inGap = false, .inOwnRow = false}), (Rows{{{1, 2}}}));
}

TEST(LevelRows, ScrollingCentresALevelButStopsAtTheEnds) {
  struct Case {
    int level, rows, position;
  };
  // Between the ends each row adds 227: level 7 is in the third row at 241 and level 24 in the
  // eighth at 241 + 5 * 227 = 1376. Level 30 lies a row below level 25 but gets the same 1603, the
  // furthest that ten rows scroll.
  for (const Case c :
       {Case{6, 10, 0}, {7, 10, 241}, {24, 10, 1376}, {25, 10, 1603}, {30, 10, 1603}, {4, 3, 14}, {5, 2, 0}}) {
    EXPECT_EQ(ScrollPositionOf(c.level, c.rows), c.position) << c.level << " in " << c.rows << " rows";
  }
}

TEST_F(LevelListTest, ListsTheSegmentAndDescribesTheLevelTapped) {
  Reach(4);
  // Gives level 2 all its stages, which is why it reads as completed and has no Play button below.
  Data().SetLevelState(1, 2, kStagesPerLevel);
  OpenList();
  EXPECT_EQ(Selected(), 5);
  // The first segment ends at level 7 and its chest is unopened, so no button exists for level 8.
  EXPECT_FALSE(List().GetLevelBtn(1, 8));
  EXPECT_EQ(TextAt("KeyBox/Count/Text"), "4/7");

  // A locked level answers with the level that unlocks it, and the selection stays.
  Tap("Level6");
  EXPECT_TRUE(driver.Sees("Win level 5 to unlock this one."));
  EXPECT_EQ(Selected(), 5);

  Tap("Level2");
  EXPECT_TRUE(driver.Sees("Completed"));
  EXPECT_FALSE(driver.CanTap(kPlay));

  Tap("Level3");
  const LevelData& level = *Levels().currentLevel;
  // Level 3 has one stage behind it, so the card announces stage 2 and the goal comes from index 1
  // of the objectives.
  EXPECT_EQ(TextAt("Card/Banner/Title"), "Level 3 - 2");
  EXPECT_EQ(TextAt("Goal/Amount"), std::to_string(level.objective.at(1)));
  // Comparing the two conditions tests both directions: the suffix is there for a limit in seconds
  // and absent for other limits.
  EXPECT_EQ(TextAt("Limit/Amount").ends_with("s"), level.LimitType() == StageLimit::Seconds);
  EXPECT_TRUE(driver.CanTap(kPlay));
}

TEST_F(LevelListTest, AnExtraJobCanBePlayedWithAllItsStars) {
  Reach(4);
  // With all its stages done the level has no ordinary Play button, so it can be entered here only
  // through the extra job's own button.
  Data().SetLevelState(1, 3, kStagesPerLevel);
  Data().ExtraJobData.ExtraJobs = {{.chapter = 1, .id = 3}};
  OpenList();
  List().OnFindExtraJob();
  driver.TapWhenReady("PlayExtraJob");
  driver.Until("Restaurant1");
  EXPECT_EQ(Levels().currentLevel->id, 3);
}

TEST_F(LevelListTest, StaysOnTheFirstLevelWhoseKeyTakesTwoStages) {
  Reach(10);
  // One stage of level 11 is done, but its key takes two, so the list must not move on to level
  // 12.
  Data().SetLevelState(*Levels().GetLevelData(1, 11), 1, 11);
  OpenList();
  EXPECT_EQ(Selected(), 11);
  EXPECT_TRUE(driver.CanTap("Level11"));
}

TEST_F(LevelListTest, AFullSegmentRunsOnOnlyOnceItsChestIsOpened) {
  Reach(7);
  prefs::kKeyBoxChefOpen.Set(0);
  lab::EnterQuietMenu(driver);
  OpenList();
  EXPECT_FALSE(List().GetLevelBtn(1, 8));
  EXPECT_TRUE(List().IsEnableGiftBox());
  EXPECT_EQ(TextAt("KeyBox/Count/Text"), "7/7");

  prefs::kKeyBoxChefOpen.Set(1);
  lab::EnterQuietMenu(driver);
  OpenList();
  EXPECT_EQ(Selected(), 8);
  EXPECT_TRUE(List().GetLevelBtn(1, 15));
}

TEST_F(LevelListTest, PlayChargesOnceHoweverItIsTapped) {
  Reach(12);
  Data().AddItem(ItemId::kAntiOvercook, 2);
  const int stock = Data().GetItemQuantity(ItemId::kAntiOvercook);
  SkipAdvice();
  OpenList();
  Tap("Level12");
  Tap("AntiOvercook");
  driver.Tap(kPlay);
  // Everything from here to OnClickPlay arrives after the first tap on Play: a second tap, another
  // level, hiding the panel and a direct call. None may change the level, or take a second energy
  // or booster.
  driver.Tap(kPlay);
  driver.Tap("Level11");
  List().HidePanel();
  List().OnClickPlay();
  driver.Until("Restaurant1");
  EXPECT_EQ(Levels().currentLevel->id, 12);
  EXPECT_EQ(Data().Energy(), DataController::MaxEnergy() - 1);
  EXPECT_EQ(Data().GetItemQuantity(ItemId::kAntiOvercook), stock - 1);
}

TEST_F(LevelListTest, APlayWithoutEnergyLosesNeitherLessonNorPuddings) {
  Reach(12);
  Data().SetEnergy(0);
  // Stamping the present moment leaves no elapsed time from which energy could be refilled.
  Data().SetEnergyTimeStamp(TimeStamp::UtcNow());
  Data().AddUnlimitedInstantCook(30);
  const int puddings = Data().GetItemQuantity(ItemId::kPudding);
  SkipAdvice();
  OpenList();
  driver.Tap(kPlay);
  driver.Until("EnergyPanel");
  // The refused play must leave no trace: nothing equipped and the lesson not recorded, so that
  // the later play still brings both.
  EXPECT_TRUE(Levels().items.empty());
  EXPECT_FALSE(Holds(Data().GetTutorialData(), 1111113));

  driver.Back();
  Data().AddUnlimitedEnergy(10);
  driver.TapWhenReady(kPlay);
  driver.Until("Restaurant1_4");
  EXPECT_EQ(Data().GetItemQuantity(ItemId::kPudding), puddings + 3);
  EXPECT_EQ(Levels().items, std::vector{ItemId::kInstantCook});

  lab::EnterQuietMenu(driver);
  OpenList();
  driver.Tap(kPlay);
  driver.Until("Restaurant1");
  // The lesson's three puddings were given with the first play that went through, and a second
  // play adds no more.
  EXPECT_EQ(Data().GetItemQuantity(ItemId::kPudding), puddings + 3);
}

TEST_F(LevelListTest, OpenedByItselfAfterAWinItDescribesTheLevelFromItsFirstFrame) {
  constexpr int kLevelListTutorial = 202;
  Reach(3);
  AddOnce(Data().GetTutorialData(), kLevelListTutorial);
  // Sets up by hand what a win leaves behind, then loads the menu, so the list opens by itself and
  // not through OpenList.
  Data().currentChapter = 1;
  Levels().currentLevel = Levels().lastestPassedLevel = Levels().GetLevelData(1, 3);
  Scenes::Get().Load("MainMenu");
  // The first frame that shows the list: the card is there too, at its full size in the panel that grows in.
  driver.Until([&] { return driver.Sees("Level1"); }, 10);
  const Ref<Node> card = FindNode("Card");
  ASSERT_TRUE(card && driver.Sees("Card/Banner/Title"));
  EXPECT_EQ(TextAt("Card/Banner/Title"), "Level 4 - 1");
  EXPECT_EQ(card->scale, (Vec2{1, 1}));
}

TEST_F(LevelListTest, TheLastKeyFliesInAndItsSegmentPaysOnce) {
  Reach(7);
  prefs::kKeyBoxChefOpen.Set(0);
  lab::EnterQuietMenu(driver);
  Levels().lastestPassedLevel = Levels().GetLevelData(1, 7);
  const int keySounds = Mixer::Get().TimesPlayed("reward/key");
  OpenList();
  // The passed level is cleared when its key has been dealt with, so its absence serves as the
  // signal to go on.
  driver.Until([] { return !Levels().lastestPassedLevel; });
  EXPECT_EQ(TextAt("KeyBox/Count/Text"), "7/7");
  EXPECT_EQ(Mixer::Get().TimesPlayed("reward/key"), keySounds + 1);

  const Vec2 box = FindNode("KeyBox")->WorldPosition();
  // Two taps and the back key in a row try to open the box twice or to lose its reward. Exactly 10
  // rubies must arrive.
  driver.TapAt(box);
  driver.TapAt(box);
  driver.Back();
  driver.TapWhenReady("Claim");
  driver.Wait(3);
  EXPECT_EQ(Data().Ruby(), 10);
  EXPECT_TRUE(driver.Panels().empty());
  EXPECT_TRUE(driver.CanTap("PlayButton"));
  EXPECT_EQ(prefs::kKeyBoxChefOpen.Get(), 1);

  // Another win in the same segment does not fill the box again.
  Levels().lastestPassedLevel = Levels().GetLevelData(1, 2);
  OpenList();
  driver.Until([] { return !Levels().lastestPassedLevel; });
  // The opened chest moved the list to the segment that ends at 15. The seven keys stay seven, as
  // level 2 had already given its own.
  EXPECT_EQ(TextAt("KeyBox/Count/Text"), "7/15");
}

TEST_F(LevelListTest, TheLastBoxBringsTheCertificateAndIsGoneAfterwards) {
  OpenAfter(15);
  driver.Tap("KeyBox");
  driver.Until("Stage/Take");
  // Leaving with the back key instead of Take must still record the restaurant as rewarded.
  driver.Back();
  driver.Until([] { return Data().HasRestaurantRewarded(1); });
  EXPECT_EQ(Data().Ruby(), 0);
  EXPECT_TRUE(ChestProgress::IsGateOpen(1));

  lab::EnterQuietMenu(driver);
  OpenList();
  EXPECT_TRUE(List().GetLevelBtn(1, 15));
  EXPECT_FALSE(FindNode("KeyBox"));
}

TEST_F(LevelListTest, TheMissingKeysPopupLeadsToTheFirstOfThem) {
  Reach(10);
  Data().SetLevelState(*Levels().GetLevelData(1, 11), 1, 11);
  Data().SetLevelState(1, 12, Levels().GetLevelData(1, 12)->key);
  OpenList();
  // Level 11 lacks a stage and level 12 has its key, so the list goes on to 13 with 10 + 1 = 11
  // keys of 15. The popup then leads back to level 11.
  EXPECT_EQ(Selected(), 13);
  Tap("KeyBox");
  EXPECT_TRUE(driver.Sees("11/15"));
  Tap("Continue");
  driver.Wait(1);
  EXPECT_EQ(Selected(), 11);

  driver.Back();
  driver.Wait(0.5);
  EXPECT_FALSE(driver.Sees("DetailPanel"));
}

TEST_F(LevelListTest, AdvisesAnAffordableUpgradeEveryHalfHour) {
  Reach(8);
  OpenList();
  // Starts at the value for no price, so that any machine with a real price, unlocked at level 8,
  // replaces it.
  int cheapest = MachineData::kUnaffordable;
  for (const MachineData& machine : Data().CurrentRestaurant().machines) {
    if (machine.IsUnlocked(8)) cheapest = std::min(cheapest, machine.UpgradePrice());
  }
  // Gold for exactly the cheapest upgrade does not count as enough while there are no rubies. The
  // advice comes after one ruby is added.
  Data().SetGold(cheapest);
  EXPECT_FALSE(LevelSelectHelper::CanUpgradeMachine());
  Data().SetRuby(1);

  Tap(kPlay);
  Tap("UpgradeAdvice/Body/Upgrade");
  EXPECT_EQ(Menu().tabIndex, MenuTab::kStations);
  EXPECT_FALSE(LevelSelectHelper::CanShowHelper());

  // Goes past the half hour, so the advice is due again when Play is next tapped.
  driver.Skip(31 * kSecondsPerMinute + 10);
  Tap("LevelsTab");
  Tap(kPlay);
  driver.Tap("PlayAnyway");
  driver.Until("Restaurant1");
}

TEST_F(LevelListTest, BoosterAdviceEquipsAndNeverUnequips) {
  Reach(14);
  Data().AddItem(ItemId::kDoubleGold, 1);
  OpenList();
  // Walks down from level 14 until it finds a level for which the booster in stock is the
  // recommended one.
  for (int id = 14; Levels().GetRecommendItemId() != ItemId::kDoubleGold; --id)
    List().GetLevelBtn(1, id)->OnSelectLevel();
  driver.Wait(0.5);
  // In the second round the booster is already equipped, and Equip must leave it so instead of
  // toggling it. The hour skipped makes the advice due again.
  for (int round = 0; round < 2; ++round) {
    Tap(kPlay);
    Tap("Equip");
    EXPECT_EQ(Levels().items, std::vector{ItemId::kDoubleGold});
    driver.Skip(kSecondsPerHour);
  }
}

}  // namespace
}  // namespace pan
