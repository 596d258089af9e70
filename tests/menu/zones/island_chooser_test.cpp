/*
 * Checks how islands are chosen and entered: a first tap selects, a second enters if the keys
 * suffice, and dragging goes round in a circle. EarnKeys() sets the means before the chooser
 * opens.
 */
#include "menu/zones/island_panel_controller.h"
#include "support/map_test.h"

namespace pan {
namespace {

class IslandChooserTest : public MapTest {
 protected:
  void OpenChooser() {
    OpenMap();
    CloseEverything();
    driver->Tap("ZonesButton");
    driver->Until("Zones");
    driver->Wait(2);
  }
  void TapIsland(int index) {
    driver->Tap(fmt::format("Island{}", index));
    driver->Wait(1);
  }
  static int Selected() { return FindComponent<IslandPanelController>()->Context->SelectedIndex; }
};

TEST_F(IslandChooserTest, TheSecondTapEntersAnIslandThatTheKeysOpen) {
  EarnKeys(264);
  OpenChooser();
  EXPECT_EQ(Selected(), 1);
  TapIsland(2);
  TapIsland(2);
  EXPECT_EQ(driver->SceneName(), "Zones");
  EXPECT_TRUE(driver->Sees("264/265"));

  EarnKeys(265);
  // One tap is enough here, since island 2 is still selected from before.
  TapIsland(2);
  driver->Until("ZoneMap2");
  EXPECT_EQ(ShownZoneIndex(), 2);
}

TEST_F(IslandChooserTest, DraggingGoesRoundToTheLastCardWhichNeverEnters) {
  EarnKeys(565);
  prefs::kZoneIndex.Set(0);
  OpenChooser();
  // Dragging right from card 0 wraps round to card 4.
  driver->Drag({-100, 0}, {150, 0});
  driver->Wait(1);
  EXPECT_EQ(Selected(), 4);
  TapIsland(4);
  EXPECT_EQ(driver->SceneName(), "Zones");

  driver->Back();
  driver->Back();
  driver->Until("ZoneMap0");
}

}  // namespace
}  // namespace pan
