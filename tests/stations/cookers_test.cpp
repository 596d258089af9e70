/*
 * Runs a table of cooking machines through the same four tests and adds a few for simmering and
 * for pizza stations. A row names the machine, how its scene is built and what to expect of it.
 * The tests open a kitchen from that, load the machine by tapping its holder and follow it from
 * Working to Completed, and on to Standby or Burned. Results are read from the unit, the plates,
 * the served dishes and the level's lists, with boosters, rules and the player's tier set where a
 * test needs them.
 */
#include "stations/cookers/cookers.h"

#include "engine/render/particle_system.h"
#include "stations/cookers/serving_cookers.h"
#include "stations/kitchen_test.h"
#include "stations/plates/pizza_plates.h"
#include "support/listener.h"

namespace pan {
namespace {

using enum MachineStates;
using testing::ElementsAre;
using testing::IsEmpty;

// The defaults describe the plain machine, and a row names just what differs. Designated
// initialisers must keep the order of the fields, so moving a field here can break the rows.
struct Cooker {
  const char* type;
  const char* extends = "Cooker";
  const char* group = "MultiMachineController";
  Output output = Output::EmptyPlate;
  // Seconds a finished dish keeps before it burns, by tier. The middle value belongs to the Normal
  // tier and is 15 in every row; the burn test counts on that.
  ByTier<float> window{23, 15, 12};
  float violationLift = 100;
  /// The plate that hops when the first is the only one filled, with a dish that is of no use; or when all are full.
  int hopper = 1;
  int dish = 17000;
  // A row's string replaces this one whole, so it has to repeat the food and the plates if it
  // still needs them.
  const char* attributes = R"(foodId="17000" plates="#Plates/*")";
};

constexpr const char* kMerging = R"(foodId="17100" plates="#Plates/*")";
constexpr Output kMerge = Output::PlatedDish;

const Cooker kCookers[] = {
    {.type = "BreadMachine"},
    {.type = "CakeMachine", .group = "CrepeMachineSpriteController"},
    {.type = "WaffleMachine"},
    {.type = "WhippedCreamMachine"},
    {.type = "StewchickenMachine", .extends = "StewPot"},
    {.type = "LobsterMachine", .window = {23, 15, 23}},
    {.type = "CroissantMachine",
     .group = "CroissantMachineSpriteController",
     .window = {23, 15, 23},
     .attributes = R"(foodId="17000" plates="#Plates/*" pausable="true")"},
    {.type = "CrabMachineLevelController",
     .group = "CrabMachineLevel",
     .window = {15, 15, 15},
     .violationLift = 0,
     .hopper = 0},
    {.type = "ApplePieMachineController",
     .extends = "PieShelf",
     .group = "ApplePieMachineLevel",
     .violationLift = 0,
     .hopper = 0},
    {.type = "GrillPorkMachine", .output = kMerge, .violationLift = 0, .hopper = 2, .attributes = kMerging},
    {.type = "SausageMachine", .output = kMerge, .violationLift = 0, .hopper = 2, .attributes = kMerging},
    {.type = "SausageMachineLevel", .output = kMerge, .violationLift = 0, .hopper = 0, .attributes = kMerging},
    {.type = "ServePlatePizzaController", .output = kMerge, .violationLift = 0, .hopper = 0, .attributes = kMerging},
    {.type = "PizzaMachineController",
     .extends = "PizzaOven",
     .group = "PizzaMultiMachineController",
     .output = Output::Customer,
     .violationLift = 0,
     .hopper = 0,
     .attributes = ""},
    {.type = "HauChickenMachineController",
     .extends = "TwoDishFryer",
     .group = "MultiMachineChickenController",
     .output = Output::Customer,
     .window = {15, 15, 15},
     .violationLift = 0,
     .hopper = 0,
     .dish = 18800,
     .attributes = ""},
    {.type = "PizzaMachine", .output = Output::Customer, .hopper = 0, .attributes = R"(cookableFoodIds="17000")"},
};

class BurningCookers : public KitchenTest, public testing::WithParamInterface<Cooker> {
 protected:
  void OpenAndFill() {
    const Cooker& cooker = GetParam();
    Open(Group(cooker.group, Units(cooker.type, cooker.extends, cooker.attributes)) +
         fmt::format(R"(<IngredientHolder name="Holder" extends="Tray" y="-450" id="{}" machines="#Unit1"/>)",
                     cooker.dish));
    Tap("Holder");
    // A failed ASSERT returns from this helper but not from the test that called it.
    ASSERT_EQ(Unit().state, Working);
  }
  static std::optional<MachineClockController::Dial> Dial() {
    return The<CookingMachine>("Unit1").activeClock->CurrentActiveClock();
  }
};

TEST_P(BurningCookers, CookAndPassTheDishOnOnceThereIsAPlaceForIt) {
  const Cooker& cooker = GetParam();
  OpenAndFill();
  EXPECT_FALSE(Unit().FillIngredent());
  EXPECT_NEAR(Await(Completed), kWorkTime, 0.1);

  // Nothing may take the dish yet. Three filled plates leave no room; a topping is held up by one
  // useless dish on the first plate and by two plates without a base.
  for (int plate = 1; plate <= (cooker.output == kMerge ? 1 : 3); ++plate) PlateNo(plate).StoreCookedFood(kHau);
  // A hopper of 0 stands for no hop; Plate1 is then watched to see that it stays put.
  const std::string hopper = fmt::format("Plate{}", std::max(cooker.hopper, 1));
  const Vec2 restingAt = The(hopper).node.position;
  Tap("Unit1");
  EXPECT_EQ(Hops(hopper, restingAt), cooker.hopper != 0);
  EXPECT_EQ(Unit().state, Completed);
  driver->Wait(0.5);

  if (cooker.output == Output::EmptyPlate) DoubleTap("Plate2");
  if (cooker.output == kMerge) PlateNo(2).StoreCookedFood(kBase);
  if (cooker.output == Output::Customer) Order({cooker.dish});
  const PieceView view = Unit().Describe();
  EXPECT_EQ(view.output, cooker.output);
  driver->TapAt(view.tapPoint.value());
  EXPECT_EQ(Unit().state, Standby);
  EXPECT_FALSE(Dial());
  if (cooker.output == Output::Customer) {
    EXPECT_THAT(Served(), ElementsAre(cooker.dish));
  } else {
    // Index 1 is Plate2, the plate just cleared or given a base. The ids of combined food add up.
    EXPECT_EQ(OnPlates()[1], cooker.output == kMerge ? kBase + kTopping : kBase);
  }
}

TEST_P(BurningCookers, BurnAfterTheirWindowAndAreRevivedOrTossed) {
  // Normal comes last because the timings below rest on its 15 seconds: 11 and 1 pass, then 3 are
  // left until the burn.
  for (const PlayerTier tier : {PlayerTier::Easier, PlayerTier::Harder, PlayerTier::Normal}) {
    Data().gameData.playerTier = tier;
    OpenAndFill();
    Await(Completed);
    EXPECT_FLOAT_EQ(Unit().timeRemain.SecondsLeft(), GetParam().window[tier]);
  }
  std::vector<Ref<Component>> burned;
  const Listener listener(CookingMessageType::OnFoodBurned,
                          [&](const Message& message) { burned.push_back(message.As<msg::OnFoodBurned>().station); });
  driver->Wait(11);
  EXPECT_EQ(Dial(), MachineClockController::kBurning);
  driver->Wait(1);
  EXPECT_EQ(Dial(), MachineClockController::kWarning);
  EXPECT_NEAR(Await(Burned), 3, 0.1);
  EXPECT_THAT(burned, ElementsAre(&Unit()));
  EXPECT_EQ(Level().burnedFoods.size(), 1);

  // The revived dish gets a whole new window, again 15 seconds.
  Unit().BackToWorkingStatus();
  EXPECT_NEAR(Await(Burned), 15, 0.1);

  // These two taps are 0.6 apart and do not count as a pair. The third follows the second at once
  // and tosses the dish.
  Tap("Unit1");
  driver->Wait(0.6);
  Tap("Unit1");
  EXPECT_EQ(Unit().Describe().tap, TapAction::Toss);
  Tap("Unit1");
  EXPECT_EQ(Level().throwFoods.size(), 1);
  Tap("Holder");
  EXPECT_EQ(Unit().state, Working);
}

TEST_P(BurningCookers, ReportABrokenRuleInPlaceOfTheBurn) {
  rule = StageRule::NoBurn;
  std::vector<Vec2> marks;
  // The state still becomes Burned, but the message about it must not be sent; the violation takes
  // its place.
  const Listener burns(CookingMessageType::OnFoodBurned, [](const Message&) { ADD_FAILURE(); });
  const Listener violations(CookingMessageType::OnConditionViolate, [&](const Message& message) {
    marks.push_back(message.As<msg::OnConditionViolate>().position);
  });
  OpenAndFill();
  Await(Burned);
  EXPECT_THAT(marks, ElementsAre(Unit().node.WorldPosition() + Vec2{0, GetParam().violationLift}));
}

TEST_P(BurningCookers, ObeyTheBoostersAndStopWithTheLevel) {
  Boost({ItemId::kInstantCook, ItemId::kAntiOvercook});
  OpenAndFill();
  EXPECT_LT(Await(Completed), 0.1);
  driver->Wait(16);
  EXPECT_EQ(Unit().state, Completed);
  EXPECT_FALSE(Dial());

  // Taking the boosters off does not change the duration of the dish already cooked. From here on
  // the ended level is what keeps it from burning.
  Boost({});
  EXPECT_EQ(Unit().workDuration, CookingMachine::kInstantCookSeconds);
  EndLevel();
  driver->Wait(16);
  Tap("Unit1");
  EXPECT_EQ(Unit().state, Completed);
}

INSTANTIATE_TEST_SUITE_P(Stations, BurningCookers, testing::ValuesIn(kCookers), kByType);

using Pan = KitchenTest;

TEST_F(Pan, StopsSimmeringAndSteamingWithTheLevel) {
  Open(Units("BreadMachine", "Cooker", Cooker{}.attributes));
  Unit().FillIngredent();
  driver->Wait(1);
  const Node& simmering = Unit().node.At("Simmering");
  const auto& steam = Unit().node.At("Steam").Require<ParticleSystem>();
  EXPECT_TRUE(steam.IsPlaying());

  EndLevel();
  // Copied after the level has ended, so a pot that still simmered would show another scale two
  // seconds later.
  const Vec2 scale = simmering.scale;
  driver->Wait(2);
  EXPECT_EQ(simmering.scale, scale);
  EXPECT_FALSE(steam.IsPlaying());
}

class PizzaStations : public KitchenTest {
 protected:
  // 17000 for the dough and 17100 for the ham make 34100, the id that the event oven lists.
  static constexpr int kPizza = kBase + kTopping;

  static std::string Supplies(std::string_view dough, std::string_view topping) {
    return fmt::format(
        R"(<{} name="Dough" extends="Tray" position="-200 -450" id="17000" foodId="17000" plates="#Board"/>
                          <{} name="Ham" extends="Tray" position="100 -450" foodId="17100" plates="#Board"/>)",
        dough, topping);
  }
  static const Image& Ham() { return The<ServingCooker>("Unit1").activeFood->node.At("17100").Require<Image>(); }
};

TEST_F(PizzaStations, APizzaIsBuiltBakedAndServedByTheBooster) {
  Open(Group("PizzaMultiMachineController", Units("PizzaMachineController", "PizzaOven", "", 2)) +
       R"(<PizzaPlateController name="Board" extends="DishPlate" y="-250" id="105" machine="#Group/*"/>)" +
       Supplies("IngredientsPizzaHolder", "ToppingIngredientPizza"));
  auto& board = The<PizzaPlateController>("Board");
  driver->Until([&] { return board.idFood == kBase; });
  DoubleTap("Ham");
  EXPECT_EQ(board.idFood, kPizza);
  board.PizzaTut();
  board.OnSelect();
  EXPECT_THAT(Unit().Describe().dishes, ElementsAre(kPizza));

  // The second oven is locked, so the next pizza has to wait.
  driver->Until([&] { return board.idFood == kBase; });
  DoubleTap("Board");
  EXPECT_EQ(board.idFood, kBase);

  Await(Completed);
  EXPECT_EQ(Ham().picture.Name(), "kit/icons:star");
  Await(Burned);
  Unit().BackToWorkingStatus();
  EXPECT_EQ(Ham().picture.Name(), "kit/icons:star-empty");

  Boost({ItemId::kAutoServe});
  // The plain base is ordered too and must stay unserved. The booster works here although the
  // pizza was finished before it was switched on.
  Order({kBase, kPizza});
  EXPECT_THAT(Served(), ElementsAre(kPizza));
}

TEST_F(PizzaStations, TheEventOvenTakesListedPizzasAndServesByItselfOnlyOnCompletion) {
  chapter = 51;
  // The holders must not ask the main restaurant, which knows nothing of an event's ingredients.
  const auto mainIngredients = std::exchange(Restaurant().ingredients, {});
  Open(Units("PizzaMachine", "Cooker", R"(cookableFoodIds="34100")") +
       R"(<PizzaPlate name="Board" extends="DishPlate" y="-250" id="105" pizzaMachine="#Unit1"/>)" +
       Supplies("BunMachine", "ToppingIngredient"));
  // Open has run with the list emptied; the old one goes back before the cooking and the orders.
  Restaurant().ingredients = mainIngredients;
  // The bare dough, 17000, is not on the oven's list and stays on the board. Two taps 0.3 apart do
  // not throw it away; the third, straight after the second, does.
  Tap("Dough");
  Tap("Board");
  driver->Wait(0.3);
  Tap("Board");
  EXPECT_THAT(Level().throwFoods, IsEmpty());
  Tap("Board");
  EXPECT_THAT(Level().throwFoods, ElementsAre(kBase));

  const auto bake = [&] {
    for (const char* piece : {"Dough", "Ham", "Board"}) Tap(piece);
    Boost({ItemId::kAutoServe});
    driver->Wait(kWorkTime + 0.1);
  };
  // This pizza is done before anyone orders, so the booster has missed its moment and a tap has to
  // serve it. The next bake ends with an order waiting and is served by itself.
  bake();
  Order({kPizza, kPizza});
  EXPECT_THAT(Served(), IsEmpty());
  Boost({});
  Tap("Unit1");
  bake();
  EXPECT_THAT(Served(), ElementsAre(kPizza, kPizza));
}

}  // namespace
}  // namespace pan
