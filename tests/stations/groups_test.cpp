/*
 * Checks how groups of stations or plates show, lock and upgrade their units according to the
 * level that the player owns. Progress is written into the player's data first, then a kitchen is
 * opened from XML, and the outcome is read from active nodes, padlocks and level pictures. The
 * data must be in place before the scene opens, since the first checks follow right after its
 * set-up. One parameterised test runs over a table of group types; the tests below it cover
 * timing, tap areas and locks of particular types.
 */
#include "stations/groups/groups.h"

#include "stations/kitchen_test.h"

namespace pan {
namespace {

using testing::ElementsAre;

constexpr const char* kCooks = R"(foodId="17000" plates="#Plates/*")";

struct GroupCase {
  const char* type;
  /// Without one, its units are the plates.
  const char* unit = nullptr;
  const char* extends = "Cooker";
  const char* attributes = kCooks;
  /// With two of three units owned: how many are in view, and how many locks.
  int shown = 2;
  int locks = 0;
  // Whether opening the kitchen turns an upgrade whose time is up into the next level: 3 if so,
  // otherwise the level stays at 2.
  bool finishesUpgrades = true;
};

// The type also names the case through kByType, and GoogleTest demands unique names, so a type can
// have just one row.
const GroupCase kGroups[] = {
    {.type = "MultiMachineController", .unit = "BreadMachine"},
    {.type = "MultiMisoMachine", .unit = "MisoMachineController", .extends = "Maker"},
    {.type = "MultiWaterMachine", .unit = "WaterMachine", .extends = "Maker", .attributes = R"(foodId="17000")"},
    {.type = "CrepeMachineSpriteController", .unit = "CakeMachine"},
    {.type = "CroissantMachineSpriteController", .unit = "CroissantMachine", .locks = 1},
    {.type = "ApplePieMachineLevel",
     .unit = "ApplePieMachineController",
     .extends = "PieShelf",
     .locks = 1,
     .finishesUpgrades = false},
    {.type = "CrabMachineLevel", .unit = "CrabMachineLevelController", .shown = 3, .locks = 1},
    {.type = "PizzaMultiMachineController",
     .unit = "PizzaMachineController",
     .extends = "PizzaOven",
     .attributes = "",
     .shown = 3,
     .locks = 1},
    {.type = "MultiMachineChickenController",
     .unit = "HauChickenMachineController",
     .extends = "TwoDishFryer",
     .attributes = "",
     .shown = 3,
     .locks = 1},
    {.type = "PlateLevelController"},
    {.type = "PizzaPlateLevelController"},
    {.type = "PizzaController", .finishesUpgrades = false},
    {.type = "PizzaCocktailController", .finishesUpgrades = false},
    {.type = "CheesePlateController", .finishesUpgrades = false},
    {.type = "SodePlateLevel", .finishesUpgrades = false},
};

class Groups : public KitchenTest {
 protected:
  static int LocksShown() {
    const auto images = FindNode("Stations")->GetAllInChildren<Image>();
    return static_cast<int>(std::ranges::count_if(images, [](auto& image) { return image->node.name == "Padlock"; }));
  }
  // Starts the upgrade and moves the clock to 61 s, one second past its end, so that it is over
  // but not yet turned into a level when the next scene opens.
  void LetUpgradeRunOut(int id) {
    Data().AddMachineUpgradeProcess(id);
    driver->Skip(kUpgradeTime + 1);
  }
  // Completes the upgrade outside a level, so that the next scene has only to show it.
  static void UpgradeInMenu(int id) {
    Data().AddMachineUpgradeProcess(id);
    Data().CompletedMachineUpgrade(id, /*hasCompleteInMenu=*/true, /*hasCompleteInGame=*/false);
  }
};

class EveryGroup : public Groups, public testing::WithParamInterface<GroupCase> {};

TEST_P(EveryGroup, LeavesThePlayerWhatWasOwnedWhenTheLevelBegan) {
  const GroupCase& group = GetParam();
  // Units come in threes because CountActive looks up the numbers 1 to 3. A case without a unit
  // points its group at the scene's own three plates, and the id and name prefix below switch with
  // it.
  const std::string xml = group.unit ? Group(group.type, Units(group.unit, group.extends, group.attributes, 3))
                                     : Group(group.type, "", R"(units="#Plates/*")");
  const int id = group.unit ? kStation : kPlates;
  const char* prefix = group.unit ? "Unit" : "Plate";
  Data().SetMachineLevel(id, 2);
  LetUpgradeRunOut(id);
  Open(xml);
  // Groups that finish upgrades have reached level 3 by now, yet the third unit stays hidden or
  // locked: the count goes by the level 2 held before.
  EXPECT_EQ(CountActive(prefix), group.shown);
  EXPECT_EQ(LocksShown(), group.locks);
  EXPECT_EQ(Data().GetMachineLevel(id), group.finishesUpgrades ? 3 : 2);

  // An unlock of 5 lies beyond the level being opened, so the whole group is locked now. Groups
  // that show three units then put a padlock on each, while the others hide them all.
  for (MachineData& record : Restaurant().machines) record.unlock = 5;
  Open(xml);
  EXPECT_EQ(CountActive(prefix), group.shown == 3 ? 3 : 0);
  if (group.shown == 3) {
    EXPECT_EQ(LocksShown(), 3);
  }
  // Clocks hang on a canvas of their own, so hiding a unit does not by itself remove its clock.
  EXPECT_FALSE(FindNode("WorldSpaceCanvas")->GetInChildren<Image>()) << "a clock was left behind";
}

INSTANTIATE_TEST_SUITE_P(Stations, EveryGroup, testing::ValuesIn(kGroups), kByType);

TEST_F(Groups, ALockedDispenserTakesItsDialAwayWhenItsGroupHidesIt) {
  StationRecord().unlock = 5;
  Open(Group("MultiMachineController", Units("WineMachine", "WineDispenser", R"(foodId="17000")")));
  EXPECT_FALSE(Unit().node.IsActive());
  EXPECT_FALSE(FindNode("WorldSpaceCanvas")->GetInChildren<Image>()) << "a clock was left behind";
}

TEST_F(Groups, TheLastOwnedUnitShowsAnUpgradeFromTheMenuOnce) {
  // Both records go from level 1 to 2, which makes the second unit and the second plate the newest
  // ones, and those are the ones that still have to change their look.
  UpgradeInMenu(kStation);
  UpgradeInMenu(kPlates);
  Open(Group("MultiMachineController", Units("BreadMachine", "Cooker", kCooks, 3)) +
       R"(<PlateLevelController name="Rack" units="#Plates/*"/>)");
  const auto looks = [] { return std::array{LookOf("Unit1"), LookOf("Unit2"), LookOf("Plate1"), LookOf("Plate2")}; };
  EXPECT_THAT(looks(), ElementsAre(2, 1, 2, 1));
  EXPECT_FALSE(Data().gameData.GetUpgradeMachineProcessing(kStation));
  // The station's new look is there after 4 s, the plate's only one second later, so the two are
  // read in separate steps.
  driver->Wait(4);
  EXPECT_THAT(looks(), ElementsAre(2, 2, 2, 1));
  driver->Wait(1);
  EXPECT_THAT(looks(), ElementsAre(2, 2, 2, 2));
  EXPECT_TRUE(FindNode("UpgradeEffect"));
  driver->Wait(1);
  EXPECT_FALSE(FindNode("UpgradeEffect"));
}

TEST_F(Groups, AnUpgradeEndsOnTheRightLook) {
  for (const char* dispenser : {"GreenTeaMachine", "KouchaMachineController", "SodaMachineController"}) {
    // The previous turn has raised the level to 2, so it is set back for the next dispenser.
    Data().SetMachineLevel(kStation, 1);
    LetUpgradeRunOut(kStation);
    Open(Units(dispenser, "Maker", kCooks));
    EXPECT_EQ(LookOf("Unit1"), 1) << dispenser;
    driver->Wait(4);
    EXPECT_EQ(LookOf("Unit1"), 2) << dispenser;
  }

  const std::string rack = Group("PizzaPlateLevelController", "", R"(units="#Plates/*")");
  LetUpgradeRunOut(kPlates);
  Open(rack, "PizzaPlateController");
  driver->Wait(5);
  EXPECT_EQ(LookOf("Plate1"), 2);

  // This plate has no earlier look to go back to.
  UpgradeInMenu(kPlates);
  Open(rack, "OrangePlate");
  EXPECT_EQ(LookOf("Plate3"), 1);
  EXPECT_FALSE(Data().gameData.GetUpgradeMachineProcessing(kPlates));
}

TEST_F(Groups, ARunningUpgradeIsLeftAlone) {
  Data().AddMachineUpgradeProcess(kStation);
  Open(Group("MultiMachineController", Units("BreadMachine", "Cooker", kCooks)));
  EXPECT_EQ(Data().GetMachineLevel(kStation), 1);
  // A time stamp other than 0 shows that opening the level has neither finished nor dropped the
  // process.
  EXPECT_NE(Data().gameData.GetUpgradeMachineProcessing(kStation)->timeStamp, 0);
}

TEST_F(Groups, ATapOnTheAreaOfItsLevelServesOneUnitAndStopsAtTheLast) {
  // Level 3 selects the third area, Area400, although the group has just two units. All areas
  // start inactive, so a tap can only work on one that the group has turned on.
  Data().SetMachineLevel(kStation, 3);
  Open(Group("MultiMachineController", Units("BreadMachine", "Cooker", kCooks, 2), R"(machineColliders="#Areas/*")") +
       R"(<Node name="Areas" y="-450">
            <Repeat values="0 200 400"><TapArea name="Area$i" x="$i" area="100" active="false"/></Repeat>
          </Node>)");
  for (const char* unit : {"Unit1", "Unit2"}) The<Machine>(unit).FillIngredent();
  // Await watches Unit1 alone, which is enough because both units were filled together and share
  // one work time.
  Await(MachineStates::Completed);
  EXPECT_FALSE(driver->CanTap("Area200"));
  driver->Tap("Area400");
  EXPECT_THAT(OnPlates(), ElementsAre(kBase, 0, 0));
  // One tap empties one unit. The second of these two taps finds nothing left, so the third plate
  // stays empty.
  driver->Tap("Area400");
  driver->Tap("Area400");
  EXPECT_THAT(OnPlates(), ElementsAre(kBase, kBase, 0));
}

TEST_F(Groups, GrillLocksAndOvenCoversMarkTheUnitsNotYetBought) {
  Data().SetMachineLevel(kStation, 2);
  Open(Group("MultiMachineController", Units("SausageMachine", "Cooker", kCooks, 3)) +
       R"(<GrillMachineController name="Grill" steakMachines="#Group/*"/>)");
  EXPECT_EQ(LocksShown(), 1);

  // There is no group here, so each cover has just its countMachine to go by: at level 2, number 3
  // is the one beyond what is owned.
  Open(
      R"(<Repeat count="3"><PizzaMachineBase name="Cover$i" extends="OvenCover" id="100" countMachine="$i"/></Repeat>)");
  EXPECT_EQ(LocksShown(), 1);
  EXPECT_TRUE(The("Cover2").body->IsActive());
}

}  // namespace
}  // namespace pan
