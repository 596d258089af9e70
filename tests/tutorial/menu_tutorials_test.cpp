#include "core/player/level_data_controller.h"
#include "menu/home/menu_gates.h"
#include "support/home_test.h"

namespace pan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kLevelListTutorial = 202;
constexpr int kIceCreamCarTutorial = 102000;

class MenuTutorialsTest : public HomeTest {
 protected:
  MenuTutorialsTest() { Data().GetTutorialData().push_back(kLevelListTutorial); }

  /// Back in the menu from a won level, once the menu has shown what it shows by itself.
  void ReturnFrom(LevelId level) {
    lab::PassLevelsUpTo(level);
    Data().currentChapter = level.chapter;
    LevelDataController& levels = *LevelDataController::instance;
    levels.currentLevel = levels.lastestPassedLevel = Data().GetLevel(level.chapter, level.level);
    lab::EnterMenu(*driver);
  }
  /// The back key does nothing while a tutorial stands.
  void ExpectDeadBackKey(std::string_view tutorial) {
    EXPECT_FALSE(UIController::instance->CanBack);
    Back();
    EXPECT_TRUE(driver->Sees(tutorial));
  }
};

TEST_F(MenuTutorialsTest, TheTruckIsShownOnceOnTheWayBackFromItsLevelAndItsTapOpensIt) {
  ReturnFrom({1, 8});
  EXPECT_FALSE(driver->Sees("IceCreamCarTutorial"));

  ReturnFrom(gates::kIceCreamTruck);
  ASSERT_TRUE(driver->Sees("IceCreamCarTutorial"));
  EXPECT_EQ(Menu().tabIndex, MenuTab::kPopup);
  EXPECT_THAT(Data().GetTutorialData(), Contains(kIceCreamCarTutorial));
  ExpectDeadBackKey("IceCreamCarTutorial");

  Tap("IceCreamCarTutorial/Spot");
  EXPECT_FALSE(driver->Sees("IceCreamCarTutorial"));
  ASSERT_THAT(driver->Panels(), ElementsAre("TruckPopup"));
  // The truck's panel went on the back stack, so the key that came back closes it; the menu then goes on as after
  // any win.
  Back();
  EXPECT_THAT(driver->Panels(), Not(Contains("TruckPopup")));
  EXPECT_TRUE(UIController::instance->CanBack);

  ReturnFrom(gates::kIceCreamTruck);
  EXPECT_FALSE(driver->Sees("IceCreamCarTutorial"));
}

}  // namespace
}  // namespace pan
