/*
 * Checks plates, ingredient holders, the bin and the content check of a kitchen. Trays are written
 * as XML and opened beside the fixture's three plates; dishes then reach the plates directly or
 * through taps, and the outcome is read from plate contents, tap areas, looks and the level's
 * lists of thrown and served food. A table-driven test covers how holders treat locks and
 * upgrades. The last test loads no kitchen: it builds scenes in memory and compares the complaints
 * of CheckKitchen with one planted mistake after another.
 */
#include "engine/input/tap_area.h"
#include "play/dishes/cookbook.h"
#include "stations/holders/holders.h"
#include "stations/kitchen_check.h"
#include "stations/kitchen_test.h"
#include "support/listener.h"
#include "support/test_log.h"

namespace pan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Tableware : public KitchenTest {
 protected:
  static std::string Tray(std::string_view type, std::string_view attributes, std::string_view name = "Holder",
                          int x = 0) {
    return fmt::format(R"(<{} name="{}" extends="Tray" position="{} -450" stock="{}" {}/>)", type, name, x, kLooks,
                       attributes);
  }
};

TEST_F(Tableware, PlatesHoldOneDishUntilItIsServedOrTossed) {
  struct Kind {
    const char* type;
    // The look at level 2. A 1 marks a kind whose picture does not follow the level of the plate
    // set.
    int look;
    // Whether the plate takes taps while empty, before its first dish and after that dish has
    // gone. A filled plate takes them in either case, or the toss below would fail.
    bool tapsAtFirst, tapsAfterwards;
  };
  Data().SetMachineLevel(kPlates, 2);
  for (const Kind& kind :
       {Kind{"ServePlateController", 1, true, true}, Kind{"OrangePlate", 1, false, true},
        Kind{"CocktailPlateController", 2, true, true}, Kind{"JuicePlateController", 2, false, false},
        Kind{"KingCrabPlateController", 2, false, false}, Kind{"SodaPlateController", 1, false, false}}) {
    SCOPED_TRACE(kind.type);
    // Takes away the auto-serve that the previous kind ended with.
    Boost({});
    Open("", kind.type);
    Plate& plate = PlateNo(1);
    EXPECT_EQ(LookOf("Plate1"), kind.look);
    EXPECT_EQ(plate.tapArea->IsEnabled(), kind.tapsAtFirst);
    // A topping needs a base, a second dish needs an empty plate, and the second topping needs the
    // first, since the cookbook has no dish of 17000 and 17200 alone.
    EXPECT_FALSE(plate.AddIngredient(kTopping));
    EXPECT_TRUE(plate.StoreCookedFood(kBase));
    EXPECT_FALSE(plate.StoreCookedFood(kHau));
    EXPECT_FALSE(plate.AddIngredient(kSecondTopping));
    EXPECT_TRUE(plate.AddIngredient(kTopping));
    DoubleTap("Plate1");
    // The plate's content is thrown as one dish with the id 17000 + 17100 = 34100.
    EXPECT_THAT(Level().throwFoods, ElementsAre(kBase + kTopping));
    EXPECT_EQ(plate.tapArea->IsEnabled(), kind.tapsAfterwards);

    const Vec2 restingAt = plate.node.position;
    // Both animations run at once, and the plate must still end at its old place and full size.
    plate.ScalePlate();
    plate.Pulse();
    EXPECT_TRUE(Hops("Plate1", restingAt));
    EXPECT_EQ(plate.node.scale, Vec2::All(1));

    Order({kBase, kHau});
    plate.StoreCookedFood(kBase);
    Tap("Plate1");
    // The plate takes the next dish straight after the tap, because serving empties it before the
    // first dish has arrived.
    plate.StoreCookedFood(kHau);
    Boost({ItemId::kAutoServe});
    // Auto-serve must work while time stands still: a single frame empties the plate. Time has to
    // run again before Served, which waits for dishes on their way.
    Time::SetScale(0);
    driver->Step();
    EXPECT_TRUE(plate.IsEmpty());
    Time::SetScale(1);
    EXPECT_THAT(Served(), ElementsAre(kBase, kHau));
  }
}

TEST_F(Tableware, AlignedPlatesHopBackToTheirNewPlaces) {
  Data().SetMachineLevel(kPlates, 2);
  Open(R"(<AlignPlatePosition name="Align" id="105" servePlates="#Plates/*" positionList="0 0|-700 -250|-500 -250"/>)");
  // The scene puts Plate2 at x = -600 and the alignment moves it to -500, so a hop that returned
  // to the first place would fail here.
  PlateNo(2).Pulse();
  EXPECT_TRUE(Hops("Plate2", {-500, -250}));
}

TEST_F(Tableware, AHolderFillsTheFirstFreeUnitThatThePlayerHas) {
  Data().SetMachineLevel(kStation, 2);
  // At level 2 this group shows all three units, the third one locked. The holder lists the locked
  // unit first and has to pass over it.
  Open(Group("CrabMachineLevel",
             Units("CrabMachineLevelController", "Cooker", R"(foodId="17000" plates="#Plate1")", 3)) +
       Tray("IngredientKingCrabController", R"(id="17000" machines="#Unit3 #Unit1 #Unit2")"));
  const auto busy = [](const char* name) { return !The<Machine>(name).IsMachineStandby(); };
  Tap("Holder");
  EXPECT_THAT((std::array{busy("Unit1"), busy("Unit2"), busy("Unit3")}), ElementsAre(true, false, false));
  // The first of these taps fills Unit2. The second finds no unit to fill, as two are busy and
  // Unit3 is locked.
  DoubleTap("Holder");
  EXPECT_THAT((std::array{busy("Unit1"), busy("Unit2"), busy("Unit3")}), ElementsAre(true, true, false));
}

TEST_F(Tableware, ARefusedToppingPointsToWhatIsMissing) {
  for (const char* type : {"ToppingIngredient", "AsparagusIngredientPlate", "ToppingIngredientPizza"}) {
    SCOPED_TRACE(type);
    // The pizza kind refuses toppings in the same cases but points to nothing.
    const bool hints = type != std::string_view("ToppingIngredientPizza");
    Open(Tray(type, R"(foodId="17100" plates="#Plates/*")", "First") +
         Tray(type, R"(foodId="17200" plates="#Plates/*" priorityIngredient="#First")", "Second", 300));
    // All plates are empty, so a base is what is missing and the first plate hops. Later the base
    // is there without the first topping, and the tray named by priorityIngredient hops instead.
    Tap("First");
    EXPECT_EQ(Hops("Plate1", {-800, -250}), hints);
    PlateNo(2).StoreCookedFood(kBase);
    Tap("Second");
    EXPECT_EQ(Hops("First", {0, -450}), hints);
    // In the right order both toppings land on the one plate with a base: 17000 + 17100 + 17200 =
    // 51300.
    Tap("First");
    Tap("Second");
    EXPECT_THAT(OnPlates(), ElementsAre(0, kBase + kTopping + kSecondTopping, 0));
  }
}

TEST_F(Tableware, GiversSupplyOnePlateAtATime) {
  const char* attributes = R"(id="17000" foodId="17000" plates="#Plates/*")";
  Open(Tray("BunMachine", attributes));
  DoubleTap("Holder");
  // After the end of the level a tap gives nothing more, so the third plate stays empty.
  EndLevel();
  Tap("Holder");
  EXPECT_THAT(OnPlates(), ElementsAre(kBase, kBase, 0));

  // These two need no tap and go on after the end of the level. The number is the time from one
  // plate to the next, in seconds.
  for (const auto& [type, cycle] : {std::pair{"BunMachine16", 0.55}, std::pair{"IngredientsPizzaHolder", 0.65}}) {
    Open(Tray(type, attributes));
    EndLevel();
    driver->Until([] { return !PlateNo(1).IsEmpty(); });
    const double first = Time::Now();
    driver->Until([] { return !PlateNo(2).IsEmpty(); });
    EXPECT_NEAR(Time::Now() - first, cycle, 0.05) << type;
    EXPECT_TRUE(PlateNo(3).IsEmpty());
  }
}

TEST_F(Tableware, TheDoughUpgradesAsItsIngredientAndGivesItsOwnBase) {
  Data().AddIngredientUpgradeProcess(kBase);
  driver->Skip(kUpgradeTime + 1);
  // With different values for id and foodId, the checks can tell their roles apart: id decides the
  // upgrade and the need, foodId what lands on the plate.
  Open(Tray("IngredientsPizzaHolder", R"(id="17000" foodId="18800" plates="#Plates/*")"));
  EXPECT_EQ(Data().GetIngredientLevel(kBase), 2);
  EXPECT_THAT(The("Holder").Needs().ingredients, ElementsAre(kBase));
  driver->Until([] { return !PlateNo(1).IsEmpty(); });
  EXPECT_EQ(OnPlates().front(), kHau);
}

struct Supply {
  const char* type;
  const char* attributes = R"(foodId="17000" plates="#Plates/*")";
  /// Until the new look; 0 for a holder that does not notice upgrades.
  float wait = 4;
};

const Supply kSupplies[] = {
    {.type = "IngredientHolder", .attributes = R"(id="17000")"},
    {.type = "IngredientKingCrabController", .attributes = R"(id="17000")"},
    {.type = "IngredientHauChicken", .attributes = R"(id="17000")", .wait = 0},
    {.type = "ToppingIngredient"},
    {.type = "ToppingIngredientPizza"},
    {.type = "AsparagusIngredientPlate", .wait = 5},
    {.type = "BunMachine", .wait = 5},
    {.type = "BunMachine16", .wait = 0},
};

class Supplies : public Tableware, public testing::WithParamInterface<Supply> {};

TEST_P(Supplies, HideALockedIngredientAndFinishItsUpgrade) {
  const Supply& supply = GetParam();
  // The upgrade has run out before the first scene opens. That scene must leave it waiting, so
  // that the second one can finish it.
  Data().AddIngredientUpgradeProcess(kBase);
  driver->Skip(kUpgradeTime + 1);

  // The ingredient now unlocks after the level being opened.
  Restaurant().ingredients.front().unlock = 2;
  Open(Tray(supply.type, supply.attributes));
  EXPECT_FALSE(The("Holder").body->IsActive());
  EXPECT_EQ(The("Holder").Describe().tap, TapAction::None);
  EXPECT_EQ(Data().GetIngredientLevel(kBase), 1);

  Restaurant().ingredients.front().unlock = 1;
  Open(Tray(supply.type, supply.attributes));
  EXPECT_EQ(Data().GetIngredientLevel(kBase), supply.wait > 0 ? 2 : 1);
  // Such a holder leaves the ingredient at level 1, so there is no change of look to time.
  if (supply.wait == 0) return;
  // Checking half a second before the given time and again at it keeps the change within that half
  // second.
  driver->Wait(supply.wait - 0.5);
  EXPECT_EQ(LookOf("Holder"), 1);
  driver->Wait(0.5);
  EXPECT_EQ(LookOf("Holder"), 2);
}

INSTANTIATE_TEST_SUITE_P(Stations, Supplies, testing::ValuesIn(kSupplies), kByType);

TEST_F(Tableware, TheBinReportsAForbiddenThrowOnlyDuringPlayAndNotTwiceAtOnce) {
  // Open copies the rule into the level, so it has to be set first.
  rule = StageRule::NoThrow;
  int reports = 0;
  const Listener listener(CookingMessageType::OnConditionViolate, [&](const Message&) { ++reports; });
  Open("");
  // The toss empties the plate again, so this can be repeated without any waiting.
  const auto toss = [&] {
    PlateNo(1).StoreCookedFood(kBase);
    DoubleTap("Plate1");
  };
  driver->Wait(0.3);
  toss();
  EXPECT_EQ(reports, 0);
  Level().isPlaying = true;
  toss();
  toss();
  EXPECT_EQ(reports, 1);
  // All three throws are recorded, including the one before play began and the one that came too
  // soon after a report.
  EXPECT_EQ(Level().throwFoods.size(), 3);
}

TEST_F(Tableware, AnUnknownDishIsLoggedAndRefused) {
  Open("");
  // Created after Open, so that errors from setting up the scene cannot be among those it holds.
  const TestLog log;
  EXPECT_FALSE(PlateNo(1).StoreCookedFood(4711));
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("4711")));
}

TEST_F(Tableware, TheContentCheckNamesWhatAKitchenLacks) {
  // Builds the scene without running it and returns the complaints. Each call reads the
  // restaurant's records as they are at that moment, so changes made between calls take effect.
  const auto check = [&](const std::string& stations) {
    Node root;
    SceneLibrary::Get().BuildScene(Define(stations), root);
    return CheckKitchen(root, Restaurant());
  };
  const std::string pan = Units("BreadMachine", "Cooker", R"(foodId="17000" plates="#Plates/*")");
  const std::string bread = pan + Tray("IngredientHolder", R"(id="17000" machines="#Unit1")");
  // The base has to unlock together with its station for the first check to find nothing. After
  // that, one value at a time is spoilt and put back, and an ElementsAre with a single matcher
  // also proves that nothing else is reported.
  Restaurant().ingredients.front().unlock = StationRecord().unlock;
  EXPECT_THAT(check(bread), IsEmpty());
  StationRecord().unlock = 4;
  EXPECT_THAT(check(bread), ElementsAre(HasSubstr("unlocks at level 4, but 17000 at level 1")));
  StationRecord().unlock = 1;
  Restaurant().machines[1].unlock = 4;
  EXPECT_THAT(check(bread),
              ElementsAre(HasSubstr("plate set 105 unlocks at level 4, but what is first put on it at level 1")));
  Restaurant().machines[1].unlock = 1;
  // The 0 at the first level must not hide the 2 at the second.
  Restaurant().machines[1].workTimes = {0, 2};
  EXPECT_THAT(check(bread), ElementsAre(HasSubstr("plate set 105 has a work time")));
  Restaurant().machines[1].workTimes = {};
  EXPECT_THAT(check(Group("MultiMachineController",
                          Units("BreadMachine", "Cooker", R"(foodId="17000" plates="#Plates/*")", 2)) +
                    Tray("IngredientHolder", R"(id="17000" machines="#Unit2 #Unit1")")),
              ElementsAre(HasSubstr(R"(lists "Unit2" first, but its group shows "Unit1" first)")));
  const std::string shaker = Units("CocktailMachineController", "Maker", R"(foodId="17000" plates="#Plates/*")");
  StationRecord().machineCounts = {1, 2, 2};
  EXPECT_THAT(check(shaker), ElementsAre(HasSubstr("its counts must be 1, 2 and 3")));
  StationRecord().machineCounts = {1, 2, 3};
  EXPECT_THAT(check(shaker), IsEmpty());
  {
    // Dish kinds belong to the scene and not to the records, so this case needs a root of its own
    // that it can change before the check.
    Node root;
    SceneLibrary::Get().BuildScene(Define(bread), root);
    for (Dish& dish : root.GetInChildren<Cookbook>(Search::All)->dishes) dish.kind = FoodKind::Coffee;
    EXPECT_THAT(CheckKitchen(root, Restaurant()), ElementsAre(HasSubstr("only a water machine")));
  }
  // One wrong id breaks two rules at once, and the lone water machine below breaks four. The order
  // of such complaints is left open.
  EXPECT_THAT(check(pan + Tray("IngredientHolder", R"(id="4711" machines="#Unit1")")),
              UnorderedElementsAre(HasSubstr("ingredient 4711"), HasSubstr("makes 17000")));
  EXPECT_THAT(check(R"(<WaterMachine name="Tap" extends="Maker" id="7" foodId="8"/>)"),
              UnorderedElementsAre(HasSubstr("station 7"), HasSubstr("dish 8"), HasSubstr("only in a group"),
                                   HasSubstr("needs a water group")));

  // Some mistakes are not listed as complaints but end in an Error that leaves `check`.
  const auto failsWith = [](const char* text) { return testing::ThrowsMessage<Error>(HasSubstr(text)); };
  EXPECT_THAT([&] { check(Units("StewchickenMachine", "Cooker", R"(plates="#Plate1")")); }, failsWith("lv4"));
  EXPECT_THAT([&] { check(Units("BreadMachine", "Cooker", R"(plates="#Plate1" clockPrefab="Sundial")")); },
              failsWith("Sundial"));
}

}  // namespace
}  // namespace pan
