#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/content/item_ids.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/time/time.h"
#include "engine/ui/hand_beside.h"
#include "lab/bot/bot.h"
#include "lab/bot/lesson.h"
#include "menu/levels/lessons.h"
#include "play/level/game_controller.h"
#include "stations/base/kitchen_piece.h"
#include "support/game.h"
#include "tutorial/steps/step_panel.h"
#include "tutorial/steps/step_tutorial.h"

namespace pan {
namespace {

struct LessonCase {
  LevelId level;
  const char* tutorial;
  int panels;
  /// What the lesson's own taps serve.
  std::vector<int> served;
};

class StationLessonTest : public GameTest, public testing::WithParamInterface<LessonCase> {
 protected:
  void SetUp() override {
    driver.Start();
    lab::EnterLesson(driver, GetParam().level);
  }
};

TEST_P(StationLessonTest, FollowingTheHandsServesTheOrderAndThenTheLevelPlaysOnToAWin) {
  const LessonCase& lesson = GetParam();
  const Ref<StepTutorial> tutorial = FindComponent<StepTutorial>();
  ASSERT_TRUE(tutorial);
  EXPECT_EQ(ComponentType::Of(*tutorial).name, lesson.tutorial) << "the scene holds another lesson";
  EXPECT_EQ(tutorial->node.name, "Lesson");
  EXPECT_EQ(tutorial->StepCount(), lesson.panels);
  EXPECT_EQ(lab::FollowLesson(driver), lesson.panels);
  EXPECT_EQ(GameController::instance->servedFoods, lesson.served);
  driver.Until([] { return GameController::instance->isPlaying; });
  EXPECT_TRUE(UIController::instance->CanBack);
  EXPECT_TRUE(lab::Autoplay(driver).won);
}

INSTANTIATE_TEST_SUITE_P(Kitchens, StationLessonTest,
                         testing::Values(LessonCase{{2, 1}, "CheeseCakeTutController", 3, {12200}},
                                         LessonCase{{16, 1}, "PizzaMachineTutorialController", 4, {34100}},
                                         LessonCase{{14, 1}, "KingCrabTutController", 5, {38300}},
                                         LessonCase{{12, 1}, "ApplePieTutController", 5, {50500}},
                                         LessonCase{{17, 1}, "HauChickenTutController", 6, {18900, 18800}},
                                         LessonCase{{1, 8}, "ComboTutorialController", 5, {11200, 11100, 22500}},
                                         LessonCase{{1, 2}, "MachineTutorialController", 5, {22500}},
                                         LessonCase{{3, 1}, "MachineTutorialController", 5, {26300}},
                                         LessonCase{{5, 1}, "MachineTutorialController", 5, {54300}},
                                         LessonCase{{13, 1}, "MachineTutorialRestaurant6", 8, {52500, 26200}},
                                         LessonCase{{15, 1}, "MachineTutorialController16", 4, {32300}},
                                         LessonCase{{15, 5}, "MachineTutorialController16", 4, {16300}},
                                         LessonCase{{11, 1}, "FoieGrasMachineTutorialController", 4, {24100}},
                                         LessonCase{{6, 1}, "YakitoriTutorialController", 3, {28100}},
                                         LessonCase{{9, 1}, "OrangeMachineTutorial", 3, {22200}},
                                         LessonCase{{7, 1}, "IceCreamTutorialController", 3, {29100}},
                                         LessonCase{{4, 1}, "BurgerTutorialController", 5, {28300}},
                                         LessonCase{{8, 1}, "MachineTutorialRestaurant10", 8, {60300, 30300}},
                                         LessonCase{{10, 1}, "AsparagusMachineTutorialController", 7, {23200, 46500}}),
                         [](const auto& info) {
                           const LevelId level = info.param.level;
                           return fmt::format("{}_{}_{}", info.param.tutorial, level.chapter, level.level);
                         });

// Every lesson, the item lessons among them, and the first play, which is no lesson of the level list.
class LessonLayoutTest : public GameTest, public testing::WithParamInterface<std::tuple<Lesson, Vec2>> {
 protected:
  void SetUp() override {
    Screen::Get().Resize(std::get<1>(GetParam()));
    driver.Start();
    if (std::get<0>(GetParam()).level != kFirstPlay) lab::EnterLesson(driver, std::get<0>(GetParam()).level);
  }
  static constexpr LevelId kFirstPlay{1, 1};
};

/// The share of `rect` that `over` hides.
float CoveredShare(const Rect& rect, const Rect& over) {
  const Rect covered = rect.Intersection(over);
  if (covered.IsEmpty() || rect.IsEmpty()) return 0;
  return covered.Size().x * covered.Size().y / (rect.Size().x * rect.Size().y);
}

/// The share of `rect` that the glove as drawn hides, turned as it is.
float DrawnShare(const Rect& rect, const Node& glove) {
  return rect.IsEmpty() ? 0 : HandBeside::HiddenArea(glove, rect) / (rect.Size().x * rect.Size().y);
}

bool Inside(const Rect& rect, const Rect& bounds) { return rect.Intersection(bounds) == rect; }

// A step that only talks goes on by a tap anywhere and says so; a step that asks for a tap in the room waits for that
// tap, and its hand points at the target from beside it, whole on the screen.
TEST_P(LessonLayoutTest, EachPanelLeavesItsTargetInSightAndSaysHowToGoOn) {
  // A sliver of the frame's margin under the bubble still leaves the target plain to see.
  constexpr float kSliver = 20;
  // The fingertip and its ring reach in over the edge.
  constexpr float kMostUnderTheHand = 0.2F;
  // A corner of what else the words name may lie under the glove.
  constexpr float kMostOfAnotherUnderTheHand = 0.15F;
  driver.Step(2);
  const Ref<StepTutorial> tutorial = FindComponent<StepTutorial>();
  ASSERT_TRUE(tutorial);
  int pointed = 0;
  while (tutorial) {
    driver.Until([&] { return !tutorial || tutorial->OpenStep() >= 0; });
    if (!tutorial) break;
    driver.Step(30);  // the cook has finished appearing
    const int step = tutorial->OpenStep();
    const Vec2 shape = std::get<1>(GetParam());
    const std::string where = fmt::format("step {} of {} at {}x{}", step, driver.SceneName(), shape.x, shape.y);
    const Ref<Node> button = tutorial->OpenButton();
    ASSERT_TRUE(button);
    const Ref<Node> panel = button->Parent();
    const Ref<StepPanel> layout = panel->Get<StepPanel>();
    if (layout->target) {
      ++pointed;
      const Rect covered = panel->Find("Guide/Bubble")->WorldRect().Intersection(button->WorldRect());
      EXPECT_TRUE(covered.IsEmpty() || std::min(covered.Size().x, covered.Size().y) < kSliver) << where;
    }
    // On a step that points at a piece of the kitchen, the cook and her words stand clear of all of them: the player
    // is learning to find them. An order above leaves her no room but over the dimmed room.
    const std::vector<Ref<KitchenPiece>> pieces = FindComponents<KitchenPiece>();
    const bool atPiece = layout->target && std::ranges::any_of(pieces, [&](const Ref<KitchenPiece>& piece) {
                           return &*layout->target == &piece->node;
                         });
    for (const Ref<KitchenPiece>& piece : pieces) {
      if (!atPiece || !piece->Describe().isUnlocked) continue;
      const Rect area = StepPanel::AreaOf(piece->node);
      for (const char* part : {"Guide/Chef", "Guide/Bubble"}) {
        EXPECT_LT(CoveredShare(area, panel->Find(part)->WorldRect()), kMostUnderTheHand)
            << where << ": " << part << " over " << piece->node.Path();
      }
    }
    const Ref<Node> hand = panel->Find("Spot/Hand");
    const Ref<Node> more = panel->Find("Guide/More");
    ASSERT_TRUE(hand && more) << where;
    const Rect screen = Screen::Bounds();
    // Away from the button, where no step asks for a tap.
    const Rect spot = button->WorldRect();
    const Vec2 elsewhere = spot.Centre().y > screen.Centre().y ? Vec2{screen.Centre().x, screen.min.y + 0.3_wu}
                                                               : Vec2{screen.Centre().x, screen.max.y - 0.3_wu};
    ASSERT_FALSE(spot.Contains(elsewhere)) << where;
    if (layout->Talks()) {
      EXPECT_TRUE(more->IsActive()) << where << " asks for no tap";
      EXPECT_FALSE(hand->IsActive()) << where << " points at what needs no tap";
      EXPECT_TRUE(Inside(more->WorldRect(), screen)) << where;
      driver.TapAt(elsewhere);
      driver.Step();
      EXPECT_NE(tutorial ? tutorial->OpenStep() : -1, step) << where << " does not go on by a tap elsewhere";
      if (!tutorial || tutorial->OpenStep() != step) continue;
    } else {
      EXPECT_FALSE(more->IsActive()) << where;
      ASSERT_TRUE(hand->IsActive()) << where;
      const Ref<Node> glove = hand->Find("Glove");
      EXPECT_TRUE(Inside(glove->WorldRect(), screen)) << where << ": the hand leaves the screen";
      EXPECT_LT(DrawnShare(layout->TargetRect(), *glove), kMostUnderTheHand) << where << ": the hand hides its target";
      // Nor does it rest on what else the words name: the piece that the words lead to ("Tap the bread to put a slice
      // in the toaster"), what else they speak of, the orders. A corner of a piece that they leave unnamed may lie
      // under it, where the kitchen stands close.
      for (const Ref<Node>& named : layout->Named()) {
        EXPECT_LT(DrawnShare(StepPanel::AreaOf(*named), *glove), kMostOfAnotherUnderTheHand)
            << where << ": the hand hides " << named->Path();
      }
      driver.TapAt(elsewhere);
      driver.Step();
      ASSERT_EQ(tutorial->OpenStep(), step) << where << " goes on without its tap";
    }
    driver.TapAt(button->WorldPosition());
    driver.Step();
    ASSERT_TRUE(!tutorial || tutorial->OpenStep() != step);
  }
  EXPECT_GT(pointed, 0);
}

std::vector<Lesson> LaidOutLessons() {
  std::vector<Lesson> lessons(kLessons.begin(), kLessons.end());
  lessons.push_back({{1, 1}, "Restaurant1_1"});
  return lessons;
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonLayoutTest,
                         testing::Combine(testing::ValuesIn(LaidOutLessons()),
                                          testing::Values(Vec2{1280, 720}, Vec2{1024, 768}, Vec2{1680, 720},
                                                          Vec2{500, 700}, Vec2{960, 1344})),
                         [](const auto& info) {
                           const Vec2 shape = std::get<1>(info.param);
                           return fmt::format("{}_{}x{}", std::get<0>(info.param).scene, shape.x, shape.y);
                         });

class LessonWaitTest : public GameTest {
 protected:
  /// Follows the hands up to the panel before the cooking, taps it, and returns the game seconds until the next panel.
  double CookingWait(LevelId level, int cookingStep, bool instantCook, size_t dishes) {
    lab::EnterLesson(driver, level);
    LevelDataController& levels = *LevelDataController::instance;
    if (instantCook) levels.AddItem(ItemId::kInstantCook);
    lab::OpenLessonStep(driver, cookingStep - 1);
    const Ref<StepTutorial> tutorial = FindComponent<StepTutorial>();
    driver.TapAt(tutorial->OpenButton()->WorldPosition());
    const double tapped = Time::Now();
    driver.Until([&] { return tutorial->OpenStep() == cookingStep; });
    const double waited = Time::Now() - tapped;
    // What the panel shows is ready to be taken.
    lab::FollowLesson(driver);
    EXPECT_EQ(GameController::instance->servedFoods.size(), dishes) << level.ToString();
    levels.RemoveItem(ItemId::kInstantCook);
    return waited;
  }
};

TEST_F(LessonWaitTest, ACookingStepWaitsForTheCookingWithTheTierOrBrieflyUnderInstantCook) {
  driver.Start();
  struct Case {
    LevelId level;
    int cookingStep;
    int station;
    /// Added to the cooking, and the whole wait with the booster.
    double margin;
    double instant;
    size_t dishes = 1;
    /// The grills of the bun lessons wait for their cooking under instant cook too.
    bool keepsWait = false;
  };
  const Case cases[] = {
      {{2, 1}, 2, 1210, 0.4, 0.5},        {{16, 1}, 3, 1700, 0.2, 0.3},       {{14, 1}, 2, 1900, 0.1, 0.2},
      {{12, 1}, 2, 2500, 0.1, 0.2},       {{17, 1}, 2, 1800, 0.1, 0.2, 2},    {{3, 1}, 2, 1350, 0.1, 0.2},
      {{13, 1}, 7, 2610, 0.3, 0.2, 2},    {{6, 1}, 2, 2800, 0.25, 0.2},       {{9, 1}, 2, 2210, 0.25, 0.2},
      {{4, 1}, 3, 1400, 0.1, 0, 1, true}, {{8, 1}, 3, 3000, 0.1, 0, 2, true}, {{8, 1}, 7, 3010, 0.3, 0.2, 2},
      {{10, 1}, 3, 2300, 0.5, 0.2, 2},
  };
  const double frame = 0.05;
  for (const Case& each : cases) {
    const double plain = CookingWait(each.level, each.cookingStep, false, each.dishes);
    EXPECT_NEAR(plain, DataController::instance->GetMachineWorkTime(each.station, false) + each.margin, frame)
        << each.level.ToString();
    EXPECT_NEAR(CookingWait(each.level, each.cookingStep, true, each.dishes), each.keepsWait ? plain : each.instant,
                frame)
        << each.level.ToString();
  }
}

}  // namespace
}  // namespace pan
