#include "stations/machine.h"
#include "support/level_test.h"

namespace pan {
namespace {

class KitchenHelp : public LevelTest {
 protected:
  void OpenWithStations(Plan plan) {
    plan.waves = {"2"};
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

  /// Keeps still until the hand shows, and taps where it points.
  void FollowHint() {
    driver->Wait(7.5);
    EXPECT_FALSE(driver->Sees("Hint/Hand"));
    driver->Until("Hint/Hand", 5);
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

}  // namespace
}  // namespace pan
