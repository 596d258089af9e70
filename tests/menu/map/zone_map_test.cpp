/*
 * Plays the zone map from the first chest to the last zone and checks what keys open, what chests
 * pay and where taps lead. EarnKeys or PassLevels sets the progress, OpenMap brings up the map for
 * it, and CloseEverything clears popups before the next tap. Opened chests are counted in a
 * preference apart from the keys, so a test that jumps to another key count may also have to reset
 * or work out ChestProgress, or the two disagree. Other tests cover scrolling, window sizes, the
 * position exporter and leaving a zone while its panels open.
 */
#include "core/rewards/reward_panel_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/data/data_folder.h"
#include "engine/scene/screen.h"
#include "engine/ui/scroll_view.h"
#include "menu/detail/detail_panel_controller.h"
#include "menu/map/box_key_on_zone_controller.h"
#include "menu/map/button_level_ui.h"
#include "menu/map/button_level_zone_data_controller.h"
#include "menu/map/position_exporter.h"
#include "support/map_test.h"

namespace pan {
namespace {

using ZoneMapTest = MapTest;

TEST_F(ZoneMapTest, KeysOpenEveryChestRestaurantAndZoneInTurn) {
  // Counts opened chests across all zones, as the preference does.
  int chests = 0;
  for (int zoneIndex = 0; zoneIndex < kZoneCount; ++zoneIndex) {
    const Zone& zone = kZoneTable.at(zoneIndex);
    for (int chapter = zone.ChapterAt(0); chapter <= zone.LastChapter(); ++chapter) {
      const RestaurantData& restaurant = Data().RestaurantOf(chapter);
      for (const int end : restaurant.levelProgressLock) {
        SCOPED_TRACE(fmt::format("the chest of {}-{}", chapter, end));
        PassLevels(chapter, end, 2);
        OpenMap();
        CloseEverything();
        ASSERT_EQ(ShownZoneIndex(), zoneIndex);
        const int rubies = Data().Ruby();

        // Chest names start again from zero in each zone, so the zone's base is taken off the
        // overall count.
        TapOnMap(fmt::format("Chest{}", chests - zone.chestBase));
        CloseEverything();

        // The comparison itself moves the count on, so the next chest is looked up with the new
        // value.
        ASSERT_EQ(prefs::kKeyBoxChefOpen.Get(), ++chests);
        const bool isLast = end == restaurant.LevelCount();
        // A chest pays 10 rubies. One that completes a restaurant brings 40 in all, except in the
        // zone's last restaurant, where it stays at 10.
        EXPECT_EQ(Data().Ruby() - rubies, isLast && chapter != zone.LastChapter() ? 40 : 10);
        EXPECT_EQ(Data().HasRestaurantRewarded(chapter), isLast);
        EXPECT_FALSE(Menu().IsUIHidden());
      }
      if (chapter == zone.LastChapter()) break;
      // The next restaurant must be open as soon as the last chest of the one before it is.
      TapOnMap(fmt::format("Restaurant{}/Shop", chapter + 1));
      driver->Wait(1);
      ASSERT_TRUE(Menu().detailPanel->IsOpen()) << chapter + 1;
      EXPECT_EQ(Data().currentChapter, chapter + 1);
    }
    if (zoneIndex == kZoneCount - 1) break;
    // A completed zone points at its way out itself, and nothing else takes a tap meanwhile.
    ASSERT_TRUE(driver->Sees("SwitchZoneTutorial"));
    EXPECT_FALSE(driver->CanTap("SwitchZone"));
    driver->TapWhenReady("SwitchZoneTutorial/Spot");
    driver->TapWhenReady("Go");
    driver->Wait(3);
  }
  EXPECT_FALSE(driver->Sees("SwitchZoneTutorial"));
  TapOnMap("ComingSoon");
  driver->Until("ComingSoonPanel");
}

TEST_F(ZoneMapTest, ALevelButtonOpensItsOwnLevelInEveryZone) {
  const struct {
    int keys;
    LevelId next;
  } cases[] = {{3, {1, 4}}, {127, {5, 3}}, {297, {10, 3}}, {457, {15, 3}}};
  // The first zone holds 125 keys, so 127 keys are two into restaurant 5 and the next level is
  // 5_3. The other cases start each zone in the same way.
  for (const auto& [keys, next] : cases) {
    EarnKeys(keys);
    // The chest progress worked out for the previous case does not fit the new number of keys, so
    // it is dropped before the map opens.
    ChestProgress::Forget();
    OpenMap();
    CloseEverything();
    EXPECT_FALSE(driver->CanTap(LevelId{next.chapter, next.level + 1}.ToString()));
    // The map has scrolled there by itself.
    driver->Tap(next.ToString());
    driver->Wait(1);
    EXPECT_TRUE(Menu().detailPanel->IsOpen());
    EXPECT_EQ(Data().currentChapter, next.chapter);
    // Some restaurants on the map may have no level data. For those the panel and the chapter are
    // all that can be checked.
    if (!Data().GetLevel(next.chapter, next.level)) continue;
    EXPECT_EQ(LevelDataController::instance->currentLevel->id, next.level);
  }
}

TEST_F(ZoneMapTest, TheTrailOfALockedRestaurantStaysHidden) {
  // Counts the buttons of one restaurant's trail that are active. The index starts at zero within
  // the zone shown.
  const auto shown = [](int seg) {
    return std::ranges::count_if(*Map().GetListSeg(seg), [](const auto& button) { return button->node.IsActive(); });
  };
  // The chest after the second restaurant's first ten levels opens the third one's gate early.
  EarnKeys(25);
  OpenMap();
  CloseEverything();
  TapOnMap("Chest2");
  CloseEverything();
  ASSERT_EQ(prefs::kKeyBoxChefOpen.Get(), 3);
  EXPECT_EQ(shown(1), 20);
  // The third restaurant's gate is open by now, but it needs 45 keys and the player has 25, so its
  // trail must stay hidden.
  EXPECT_EQ(shown(2), 0);

  // Gates that the first zone opened are open in the next one too.
  EarnKeys(127);
  ChestProgress::Forget();
  OpenMap();
  CloseEverything();
  // In the second zone index 0 means restaurant 5. Only its first segment shows, and the
  // restaurants after it show nothing even though earlier gates are open.
  ASSERT_EQ(ShownZoneIndex(), 1);
  EXPECT_EQ(shown(0), 8);
  EXPECT_EQ(shown(1), 0);
  EXPECT_EQ(shown(2), 0);
}

TEST_F(ZoneMapTest, AWonKeyReachesTheChestWithOrWithoutAButtonToFlyFrom) {
  const struct {
    int keys;
    const char* level;
    const char* count;
  } cases[] = {{4, "1_4", "4/7"}, {88, "4_3", "3/8"}};
  // The key count passes the chest's total only within its own segment: 4 keys read "4/7", and the
  // third level of restaurant 4 reads "3/8" with 88 keys in all.
  for (const auto& [keys, level, count] : cases) {
    EarnKeys(keys);
    ChestProgress::Forget();
    prefs::kLevelGetKey.Set(level);
    OpenMap();
    driver->Until(count, 5);
    EXPECT_EQ(prefs::kLevelGetKey.Get(), "");
  }
}

TEST_F(ZoneMapTest, AChestShortOfKeysStaysShutAndOneWithTooManyOpens) {
  EarnKeys(6);
  OpenMap();
  TapOnMap("Chest0");
  driver->Until("KeyPanel");
  CloseEverything();
  EXPECT_EQ(prefs::kKeyBoxChefOpen.Get(), 0);

  EarnKeys(9);
  OpenMap();
  // Nine keys are two more than the chest needs, and the display stops at its total.
  EXPECT_TRUE(driver->Sees("7/7"));
  TapOnMap("Chest0");
  CloseEverything();
  EXPECT_EQ(prefs::kKeyBoxChefOpen.Get(), 1);
  // The first chest covers seven of the restaurant's fifteen levels, so opening it does not
  // complete the restaurant.
  EXPECT_FALSE(Data().HasRestaurantRewarded(1));
}

// The chest is recorded open as its lid lifts: a game that quits while it opens, or with its reward just shown, has
// paid it once and does not offer it again.
TEST_F(ZoneMapTest, AChestQuitWhileItOpensPaysOnce) {
  for (const bool rewardShown : {false, true}) {
    if (rewardShown) {  // A new player again.
      // The running game goes first, so that it no longer uses the folder that is deleted next.
      driver.reset();
      std::filesystem::remove_all(options.data);
      Launch();
      // The new save has forgotten the tutorials, which would otherwise come up over the chest.
      Data().GetTutorialData().push_back(kKeyBoxTutorial);
      lab::SeeBoosterTutorials();
    }
    EarnKeys(6);  // The chest comes into the map with its segment's first visit.
    OpenMap();
    EarnKeys(9);
    OpenMap();
    const int rubies = Data().Ruby();
    TapOnMap("Chest0");
    if (rewardShown) {
      driver->Until([] { return RewardPanelController::instance->IsShowingPanel(); }, 20);
    } else {
      driver->Wait(0.5);
    }
    // Makes sure the quit falls in the phase meant, either before the reward panel or while it
    // shows, since the wait alone does not prove it.
    ASSERT_EQ(RewardPanelController::instance->IsShowingPanel(), rewardShown);

    // Replaces the running game, so the rubies and the chest count checked next come from what had
    // been saved.
    Launch();
    EXPECT_EQ(Data().Ruby(), rubies + 10) << rewardShown;
    EXPECT_EQ(prefs::kKeyBoxChefOpen.Get(), 1) << rewardShown;
    OpenMap();
    CloseEverything();
    // Opening the map and closing every popup gives an unpaid reward its chance to appear, and the
    // amount must stay the same.
    EXPECT_EQ(Data().Ruby(), rubies + 10) << rewardShown;
  }
}

TEST_F(ZoneMapTest, AReplacedSaveHasItsChestsWorkedOutAgain) {
  // A chest counts as opened only once there is a key beyond it. The second chest closes level 15,
  // yet 15 keys give one chest and a shut gate, while 16 give two and an open one.
  const struct {
    int keys;
    int due;
    bool secondGateOpen;
  } cases[] = {{0, 0, false}, {15, 1, false}, {16, 2, true}, {27, 3, true}, {140, 15, true}};
  for (const auto& [keys, due, secondGateOpen] : cases) {
    EarnKeys(keys);
    // Writes the record back as a replaced save would be, after which Initialise works out the
    // chests from its keys alone.
    Data().SaveData(Data().gameData);
    ChestProgress::Initialise();
    EXPECT_EQ(prefs::kKeyBoxChefOpen.Get(), due) << keys;
    EXPECT_EQ(ChestProgress::IsGateOpen(1), secondGateOpen) << keys;
  }
}

TEST_F(ZoneMapTest, ChestsLeftBehindDoNotHoldUpTheNextZone) {
  // Run while there are no keys, so that the first zone's chests stay unopened when the 125 keys
  // arrive. The second zone must still present its own first chest, the one of restaurant 5.
  ChestProgress::Initialise();
  EarnKeys(125);
  prefs::kZoneIndex.Set(1);
  OpenMap();
  ASSERT_TRUE(Map().GetBoxKeyOnZoneController());
  EXPECT_EQ(Map().GetBoxKeyOnZoneController()->chapter, 5);
}

TEST_F(ZoneMapTest, ARestaurantPaysForItsCompletionOnce) {
  EarnKeys(15);
  OpenMap();
  const int rubies = Data().Ruby();
  Data().currentChapter = 1;
  // The first call pays the 40 rubies, and the second must leave the total where it was.
  for (int time = 0; time < 2; ++time) {
    Menu().UnlockResAndCollectReward();
    CloseEverything();
    EXPECT_EQ(Data().Ruby(), rubies + 40);
  }
}

TEST_F(ZoneMapTest, WhatIsLockedTellsItsKeysAndLeadsToTheLatestRestaurant) {
  EarnKeys(5);
  OpenMap();
  // The counts differ by target: the third restaurant needs 45 keys and the next zone 125. Both
  // popups lead to the same panel.
  for (const auto& [target, text] :
       {std::pair{"Restaurant3/Shop", "You have 5/45 keys."}, std::pair{"SwitchZone", "You have 5/125 keys."}}) {
    TapOnMap(target);
    driver->Until(text, 2);
    driver->TapWhenReady("Find");
    driver->Wait(1);
    EXPECT_EQ(UIController::instance->GetCurrentUi(), Ref<UIView>(Menu().detailPanel));
    CloseEverything();
  }
}

TEST_F(ZoneMapTest, TheFirstZonesEndIsRecordedOnlyWithAnEarnedGateKey) {
  // A player who came by the chests has no key for the first restaurant, which needs none.
  ChestProgress::Initialise();
  EarnKeys(127);
  prefs::kZoneIndex.Set(0);
  OpenMap();
  CloseEverything();
  Menu().OnSelectRestaurant(4, false, false, false);
  driver->Wait(1);
  EXPECT_FALSE(Menu().detailPanel->IsOpen()) << "behind its gate";
  EXPECT_FALSE(prefs::kCurrentChapter.Has());

  // Opens the gates by hand, up to the last one in the list. With the keys unchanged, the same
  // selection now succeeds and is recorded.
  ChestProgress::OpenGatesUpTo(ChestProgress::boxKeyIndexChangeRes.back());
  Menu().OnSelectRestaurant(4, false, false, false);
  driver->Wait(1);
  EXPECT_TRUE(Menu().detailPanel->IsOpen());
  EXPECT_EQ(prefs::kCurrentChapter.Get(), 4);

  // Removed so that its presence afterwards can only come from the next selection.
  prefs::kCurrentChapter.Delete();
  prefs::kZoneIndex.Set(1);
  OpenMap();
  CloseEverything();
  Menu().OnSelectRestaurant(5, false, false, false);
  driver->Wait(1);
  EXPECT_TRUE(Menu().detailPanel->IsOpen());
  EXPECT_FALSE(prefs::kCurrentChapter.Has()) << "without the first restaurant's gate key";
}

TEST_F(ZoneMapTest, PulledFarPastAnEndTheMapIsPutStraightBackThere) {
  EarnKeys(5);
  OpenMap();
  CloseEverything();
  ScrollView& view = *Map().resBackground;
  const struct {
    float pulledTo;
    // Holds the end at which the map must stand after one frame, or nothing if the pull is short
    // enough to spring back.
    std::optional<float> end;
  } cases[] = {{-0.2f, 0.f}, {1.2f, 1.f}, {-0.03f, std::nullopt}, {1.03f, std::nullopt}};
  for (const auto& [pulledTo, end] : cases) {
    SCOPED_TRACE(pulledTo);
    view.SetNormalizedX(pulledTo);
    // One frame at 60 a second. By then a pull to -0.2 must be exactly at 0, while one to -0.03
    // must still be more than 0.01 away.
    driver->Wait(1.0 / 60);
    const float x = view.NormalizedPosition().x;
    if (end) {
      EXPECT_NEAR(x, *end, 1e-4);
    } else {
      // Within reach it springs back by itself, over a few frames.
      EXPECT_GT(std::abs(x - std::clamp(pulledTo, 0.f, 1.f)), 0.01);
    }
  }
}

TEST_F(ZoneMapTest, KeyCShowsTheFirstZonesWayOutWithoutRecordingItsTutorial) {
  constexpr int kSwitchZoneTutorial = 205;
  EarnKeys(5);
  OpenMap();
  CloseEverything();
  driver->Press(Key::C);
  driver->Until("SwitchZoneTutorial", 2);
  // The back key is blocked while the pointer is shown, and must work again once its spot has been
  // tapped.
  EXPECT_FALSE(UIController::instance->CanBack);
  driver->TapWhenReady("SwitchZoneTutorial/Spot");
  // Five keys are too few for the next zone, so the way out ends at the locked popup.
  driver->Until("ZoneLockedPanel", 2);
  EXPECT_TRUE(UIController::instance->CanBack);
  EXPECT_FALSE(driver->Sees("SwitchZoneTutorial"));
  // Shown by the key, the tutorial must not be marked as seen, or the real one would not come when
  // the zone is completed.
  EXPECT_THAT(Data().GetTutorialData(), testing::Not(testing::Contains(kSwitchZoneTutorial)));
  CloseEverything();

  Menu().OnOpenMaxResInZone();
  driver->Wait(1);
  driver->Press(Key::C);
  driver->Wait(1.5);
  EXPECT_FALSE(driver->Sees("SwitchZoneTutorial")) << "over a panel";
  CloseEverything();

  EarnKeys(127);
  prefs::kZoneIndex.Set(1);
  OpenMap();
  CloseEverything();
  driver->Press(Key::C);
  driver->Wait(1);
  EXPECT_FALSE(driver->Sees("SwitchZoneTutorial")) << "only in the first zone";
}

TEST_F(ZoneMapTest, TheMapFillsEveryWindowAndItsStartComesOutFromUnderTheButtons) {
  EarnKeys(30);
  OpenMap();
  CloseEverything();
  const Node& buttons = *FindNode("LeftButtons");
  const Node& land = Map().node.At("View/Content/Land");
  // Wide, narrow, upright and square windows, since the map and the buttons are laid out anew for
  // each.
  for (const Vec2 window : {Vec2{1280, 720}, Vec2{960, 720}, Vec2{1680, 720}, Vec2{500, 700}, Vec2{640, 640}}) {
    SCOPED_TRACE(fmt::format("{} x {}", window.x, window.y));
    Screen::Get().Resize(window);
    driver->Wait(0.5);
    const Rect screen = Screen::Bounds();
    const float groundBottom = land.At("Ground").Child(0).At("Road").WorldRect().min.y;
    EXPECT_LE(groundBottom, screen.min.y) << "no band under the map";
    EXPECT_GE(Map().node.At("Sky").WorldRect().max.y, screen.max.y);

    // The buttons must take up real width, or the comparison with the map's start would prove
    // little.
    ASSERT_GT(buttons.WorldRect().Size().x, 300) << "a column or two of buttons";
    Map().resBackground->SetNormalizedX(0);
    driver->Wait(0.1);
    // Half a unit of tolerance for rounding in the layout.
    constexpr float kRounding = 0.5;
    // Applying the transform to the zero point gives the place of the land's own origin, which is
    // the start of the map.
    EXPECT_GE(land.WorldTransform().Apply({}).x + kRounding, buttons.WorldRect().max.x)
        << "the map's start lies clear of them";
  }
}

TEST_F(ZoneMapTest, ShownTheZoneAheadTheWayToItsKeysLeadsBackToTheLatestRestaurant) {
  EarnKeys(400);
  // Makes sure the case is the one meant: the map shows the fourth zone although its first
  // restaurant is still locked.
  ASSERT_FALSE(Data().IsRestaurantUnlocked(14));
  OpenMap();
  CloseEverything();
  ASSERT_EQ(ShownZoneIndex(), 3);
  // The popups of the app's start are behind the player.
  Data().countShowPopupMainHome = MainMenuController::kEntryPopupsOver;
  // Play cannot open a locked restaurant, so it brings up the popup about missing keys, and Find
  // there goes back a zone to restaurant 13.
  driver->TapWhenReady("PlayButton");
  driver->TapWhenReady("Find");
  // The menu loads again, on the zone before.
  driver->Wait(5);
  ASSERT_EQ(ShownZoneIndex(), 2);
  EXPECT_TRUE(Menu().detailPanel->IsOpen());
  EXPECT_EQ(Data().currentChapter, 13);
}

TEST_F(ZoneMapTest, TheExporterWritesATableThatCanBeReadBack) {
  Node& button = Scenes::Get().Lasting().Root().AddChild("2_7");
  // The fractions show how the exporter makes whole numbers: it cuts towards zero, so -4.9 becomes
  // -4, where rounding down would give -5.
  button.SetPosition({10.9, -4.9});
  auto& exporter = button.Add<PositionExporter>();
  exporter.uiElements = {button};
  exporter.ExportPositionsToJSON();

  // Reads the table from the path under which the game's data folder serves it, so the place
  // written is tested along with the contents.
  const auto file = DataFolder::Get().Read("Resources/button_level_zone_data_1.json");
  const auto entry = FromJson<ButtonLevelZoneDataDefaults>(file.bytes).ButtonLevelZones.at(0);
  EXPECT_EQ(entry.id, "2_7");
  EXPECT_EQ(entry.Place(), Vec2(10, -4));
}

// A restaurant's stations, tapped on the map, open on its upgrades a moment later, and Play, tapped at once, offers the
// next zone over them. Go leaves for it at any moment as the upgrades come up, and the screen left behind shows no more
// of a restaurant that is no longer current.
TEST_F(ZoneMapTest, LeavingForTheNextZoneAsARestaurantsUpgradesOpen) {
  int rounds = 0;
  for (int frames = 0; frames < 30; ++frames) {
    // Each round needs a fresh game, because the one before it ended in the next zone.
    driver->Restart();
    lab::PassLevelsUpTo({6, 1});
    prefs::kZoneIndex.Set(0);
    OpenMap();
    CloseEverything();
    TapOnMap("Restaurant1/Shop");
    driver->Step(1);
    driver->Tap("PlayButton");
    driver->Step(frames);
    // In some rounds the popup is not ready to be tapped after so few frames. Those rounds are
    // skipped and not counted.
    if (!driver->CanTap("NextZonePanel/Body/Go")) continue;
    driver->Tap("NextZonePanel/Body/Go");
    ++rounds;
    driver->Until([] { return !SceneController::instance->IsLoading(); });
    EXPECT_EQ(ShownZoneIndex(), 1) << frames;
  }
  // Guards against a test that passes because every round was skipped.
  EXPECT_GT(rounds, 1);
}

}  // namespace
}  // namespace pan
