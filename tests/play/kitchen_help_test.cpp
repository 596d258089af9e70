#include "engine/render/image.h"
#include "engine/scene/screen.h"
#include "lab/bot/trial.h"
#include "stations/machine.h"
#include "stations/plates/plates.h"
#include "support/level_test.h"
#include "tutorial/steps/step_panel.h"

namespace pan {
namespace {

class KitchenHelp : public LevelTest {
 protected:
  void OpenWithStations(Plan plan) {
    if (plan.waves == Plan{}.waves) plan.waves = {"2"};
    plan.contents = R"(
      <Edit name="Stations">
        <BreadMachine name="Pan" extends="Cooker" position="420 -220" id="1100" foodId="11100" plates="#Plate"
                      body="kit/icons:shop" raw="kit/icons:dish" ready="kit/icons:dish"/>
        <ServePlateController name="Plate" extends="DishPlate" position="0 -230" id="1105"/>
        <IngredientHolder name="Bread" extends="Tray" position="420 -450" id="11100" machines="#Pan" stock="kit/icons:dish"/>
        <ToppingIngredient name="Jam" extends="Tray" position="0 -450" foodId="11400" plates="#Plate" stock="kit/icons:heart"/>
      </Edit>)";
    Open(plan);
  }

  /// Keeps still until the hand shows whole on the screen, and taps where it points.
  void FollowHint() {
    driver->Wait(7.5);
    EXPECT_FALSE(driver->Sees("Hint/Hand"));
    driver->Until("Hint/Hand", 5);
    for (double waited = 0; waited < 1; waited += lab::Driver::kFrame) {
      const Node& glove = *FindNode("Hint/Hand/Glove");
      const Rect drawn = glove.WorldTransform().Bounds(glove.Require<Image>().ContentBox().value());
      ASSERT_EQ(drawn.Intersection(Screen::Bounds()), drawn) << "the glove is cut by the screen's edge";
      driver->Step();
    }
    driver->TapAt(FindNode("Hint/Hand")->WorldPosition());
  }
};

TEST_F(KitchenHelp, TheHintHandAloneLeadsThroughAnOrderOnceTheFirstLevelsAreDone) {
  OpenWithStations({.id = {1, 2}});
  driver->Wait(15);
  EXPECT_FALSE(driver->Sees("Hint/Hand"));

  PassLevels(1, 2);
  OpenWithStations({.id = {1, 3}});
  for (const char* step : {"holder", "station", "topping", "plate"}) {
    SCOPED_TRACE(step);
    FollowHint();
  }
  EXPECT_EQ(Level().ServedCount(), 1);
}

// The hand points at a toast that the first customer wants. When that customer gives up and leaves, it no longer
// points there, and leads to the jam that the second one still wants on a toast.
TEST_F(KitchenHelp, TheHintHandLeavesADishThatNobodyWaitingWantsAnyMore) {
  PassLevels(1, 2);
  OpenWithStations({.id = {1, 6}, .limit = 2, .waves = {"1_2"}});
  AwaitSeated(1);
  ASSERT_TRUE(FindNode("Plate")->Require<ServePlateController>().StoreCookedFood(kToast));
  const auto pointsAt = [](std::string_view name) {
    const Ref<Node> hand = FindNode("Hint/Hand");
    return hand && hand->IsActive() && StepPanel::AreaOf(*FindNode(name)).Contains(hand->WorldPosition());
  };
  driver->Until([&] { return pointsAt("Plate"); }, 12);
  bool hasLedToJam = false;
  for (double waited = 0; waited < 2 * kPatience && Level().isPlaying; waited += lab::Driver::kFrame) {
    driver->Step();
    if (pointsAt("Plate")) {
      ASSERT_TRUE(Spawner().CheckFood(kToast)) << "after " << waited << " s";
    }
    hasLedToJam = hasLedToJam || pointsAt("Jam");
  }
  EXPECT_TRUE(hasLedToJam);
}

// Throwing the burned dish away is the way on, except where the rule forbids throwing: there it would lose the level.
TEST_F(KitchenHelp, TheHintHandShowsTheDoubleTapOnABurnedDishOnlyWhereThrowingIsAllowed) {
  PassLevels(1, 2);
  for (const StageRule rule : {StageRule::None, StageRule::NoThrow}) {
    OpenWithStations({.id = {1, 3}, .rule = rule});
    driver->TapWhenReady("Bread");
    const Machine& pan = FindNode("Pan")->Require<Machine>();
    driver->Until([&] { return pan.state == MachineStates::Burned; }, 60);
    driver->Wait(10);
    const Ref<Node> hand = FindNode("Hint/Hand");
    const bool pointsAtPan = hand && hand->IsActive() && StepPanel::AreaOf(pan.node).Contains(hand->WorldPosition());
    EXPECT_EQ(pointsAtPan, rule != StageRule::NoThrow) << EnumName(rule);
  }
}

TEST_F(KitchenHelp, ASecondChanceRevivesTheBurnedDish) {
  OpenWithStations({.id = {1, 3}, .rule = StageRule::NoBurn});
  driver->TapWhenReady("Bread");
  driver->Until([] { return Level().waiting; });
  const Machine& pan = FindNode("Pan")->Require<Machine>();
  ASSERT_EQ(pan.state, MachineStates::Burned);

  Level().OnClickSecondChance();
  driver->Wait(2);
  EXPECT_EQ(pan.state, MachineStates::Completed);
  EXPECT_TRUE(Level().isPlaying);
}

// The cafe's floor teaches the double tap that throws food away, except where throwing loses the level.
TEST_F(PlayerTest, TheBinSignIsOnTheFloorOfEveryCafeLevelButThoseThatForbidThrowing) {
  struct Case {
    int level;
    StageRule rule;
  };
  for (const Case& each : {Case{6, StageRule::None}, Case{7, StageRule::NoBurn}, Case{9, StageRule::NoThrow},
                           Case{12, StageRule::NoLostCustomer}}) {
    PassLevels(1, each.level - 1);
    lab::EnterLevel(*driver, Data().GetLevel(1, each.level));
    ASSERT_EQ(GameController::instance->stage.rule, each.rule) << each.level;
    EXPECT_EQ(driver->Sees("BinSign"), each.rule != StageRule::NoThrow) << each.level;
  }
}

}  // namespace
}  // namespace pan
