/*
 * Provides the fixture on which the station tests are built. Its constructor replaces the records
 * of one regular and one event restaurant with a small known stock; a test adjusts those records,
 * and Open wraps the test's stations in a scene template, loads it and waits for the set-up. After
 * that, helpers drive the level by taps, orders and waiting, and read results from the active
 * scene and the GameController. The fields chapter and rule must be set before Open, which reads
 * them when it fills in the level.
 */
#pragma once

#include "engine/audio/mixer.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scenes.h"
#include "play/customers/customer_controller.h"
#include "play/customers/customer_factory.h"
#include "play/dishes/food.h"
#include "play/level/game_controller.h"
#include "stations/looks/level_image.h"
#include "stations/looks/machine_clock_controller.h"
#include "stations/machine.h"
#include "stations/plates/plate.h"
#include "support/player_test.h"

namespace pan {

/// A small kitchen with three plates, a bin and whatever the test adds. No level loop runs, and the only customers are
/// those whom the test seats.
class KitchenTest : public PlayerTest {
 protected:
  static constexpr int kChapter = 2;
  static constexpr int kStation = 100;
  static constexpr int kPlates = 105;
  // Ids of ingredients and dishes. A dish of several ingredients goes by the sum of their ids, so
  // a base with its topping is 17000 + 17100 = 34100.
  static constexpr int kBase = 17000;
  static constexpr int kTopping = 17100;
  static constexpr int kSecondTopping = 17200;
  static constexpr int kHau = 18800;
  static constexpr int kChicken = 18900;
  static constexpr float kWorkTime = 3;
  static constexpr int kUpgradeTime = 60;
  /// Pictures by which a look's level can be told.
  static constexpr const char* kLooks = "stations/props:plate";

  // The regular restaurant is at index 1, since chapters count from 1 and the list from 0; for
  // events the first entry is used. Both get the same stock, so a test can switch by setting
  // chapter alone.
  KitchenTest() {
    for (const bool isEvent : {false, true}) {
      RestaurantData& restaurant = ProgressView::For(isEvent).restaurantDatas.at(isEvent ? 0 : kChapter - 1);
      Stock(restaurant);
      ProgressView::For(isEvent).currentChapter = restaurant.id;
    }
  }

  static RestaurantData& Restaurant() { return Data().restaurantDatas.at(kChapter - 1); }
  // Relies on Stock putting kStation first; the record of the plates is machines[1].
  static MachineData& StationRecord() { return Restaurant().machines.front(); }
  // Replaces the whole list, so Boost({}) takes away what an earlier call gave.
  static void Boost(std::vector<int> items) { LevelDataController::instance->items = std::move(items); }

  /// `stations` may refer to "#Plates/*". Returns once all groups have set up.
  void Open(std::string_view stations, std::string_view plates = "ServePlateController") {
    LevelData level{.chapter = chapter, .conditionType = {static_cast<int>(rule)}, .waves = {"1"}};
    LevelDataController::instance->currentLevel = std::make_shared<LevelData>(std::move(level));
    const std::string name = Define(stations, plates);
    // Undoes a scale that a test has left behind, since the set-up takes time.
    Time::SetScale(1);
    Scenes::Get().Load(name);
    driver->Until(name);
    // Stations that start by themselves are already at work during this pause, so a test that
    // measures a batch must allow for it.
    driver->Wait(0.2);
  }

  // Registers the scene without loading it, so that a test can also build it by itself. The
  // counter gives each scene a new name, because Open waits for that name and a reused one could
  // end the wait too early.
  std::string Define(std::string_view stations, std::string_view plates = "ServePlateController") {
    const std::string name = fmt::format("StationsTest{}", ++opened);
    SceneLibrary::Get().Add("test.xml", fmt::format(kScene, name, chapter != kChapter, stations, plates));
    return name;
  }

  /// `count` units called "Unit1" and so on, side by side.
  static std::string Units(std::string_view type, std::string_view extends, std::string_view attributes,
                           int count = 1) {
    std::string xml;
    for (int i = 1; i <= count; ++i) {
      // All units share one id and thus one record. The first stands at x = 100 + 220 = 320, the
      // next two at 540 and 760.
      xml += fmt::format(R"(<{} name="Unit{}" extends="{}" position="{} -200" id="{}" body="{}" {}/>)", type, i,
                         extends, 100 + 220 * i, kStation, kLooks, attributes);
    }
    return xml;
  }
  static std::string Group(std::string_view type, std::string_view units, std::string_view attributes = "") {
    return fmt::format(R"(<{0} name="Group" {1}>{2}</{0}>)", type, attributes, units);
  }

  template <class T = KitchenPiece>
  static T& The(std::string_view name) {
    // Searches the scene that is active at the time of the call, so fetch a piece again after
    // another Open. Pieces nested deeper, such as Plate1 inside Plates, are found by their bare
    // name.
    return Scenes::Get().Active()->Root().At(fmt::format("Stations/{}", name)).Require<T>();
  }
  static Machine& Unit() { return The<Machine>("Unit1"); }
  static Plate& PlateNo(int number) { return The<Plate>(fmt::format("Plate{}", number)); }
  static GameController& Level() { return *GameController::instance; }

  /// The dish on each of the three plates, or 0.
  static std::vector<int> OnPlates() {
    std::vector<int> dishes;
    for (int number = 1; number <= 3; ++number) {
      const PieceView view = PlateNo(number).Describe();
      dishes.push_back(view.dishes.empty() ? 0 : view.dishes.front());
    }
    return dishes;
  }
  static int CountActive(std::string_view prefix) {
    int count = 0;
    // The scene must hold three pieces with this prefix, as each is looked up whether or not the
    // test needs it. An active node adds 1.
    for (int number = 1; number <= 3; ++number) count += The(fmt::format("{}{}", prefix, number)).node.IsActive();
    return count;
  }
  /// The level whose picture the piece wears.
  static int LookOf(std::string_view name) {
    // The picture's name ends in its level, so a final '2' gives '2' - '0' = 2. One digit is read,
    // which limits this to levels up to 9.
    return The(name).body->GetInChildren<LevelImage>(Search::All)->picture.Name().back() - '0';
  }

  /// Where the piece is, whether or not it takes taps just now.
  void Tap(std::string_view name) { driver->TapAt(The(name).node.WorldPosition()); }
  void DoubleTap(std::string_view name) {
    Tap(name);
    Tap(name);
  }
  /// Returns the seconds that it took.
  double Await(MachineStates state) {
    const double start = Time::Now();
    // Watches Unit1 only, and returns at once if it is in that state already.
    driver->Until([&] { return Unit().state == state; });
    return Time::Now() - start;
  }
  /// Whether the piece hops within the next few frames.
  bool Hops(std::string_view name, Vec2 restingAt) {
    // The return to restingAt is checked even if there was no hop, so pass the position that the
    // piece had before it was set in motion.
    driver->Step(2);
    const bool isUp = The(name).node.position.y > restingAt.y;
    driver->Wait(0.3);
    EXPECT_EQ(The(name).node.position, restingAt);
    return isUp;
  }

  /// Seats the customer, who wants these dishes.
  void Order(std::vector<int> dishes) {
    Node& guest = Scenes::Get().Active()->Root().At("Guest");
    // The wishes are set while the guest is still inactive, so they are there when the customer
    // comes to life. On return the customer is waiting and can be served.
    guest.Require<CustomerController>().foodOrders = dishes;
    guest.SetActive(true);
    driver->Until([&] { return guest.Require<CustomerController>().isWaiting; });
  }
  /// The dishes that have reached the customer, once those on their way have.
  std::vector<int> Served() {
    // The list runs from the start of the level, so a later call includes the dishes of earlier
    // ones.
    driver->Wait(1);
    return Level().servedFoods;
  }

  static void EndLevel() { MessageManager::Send(msg::OnGameEnd{}); }

  int chapter = kChapter;
  StageRule rule = StageRule::None;

 private:
  static void Stock(RestaurantData& restaurant) {
    // Drops the former records together with their unlock levels and counts. Tests rely on the
    // order set here: station before plates, and kBase first among the ingredients.
    restaurant.machines.assign(2, {});
    restaurant.machines[0].id = kStation;
    restaurant.machines[0].workTimes = {kWorkTime};
    restaurant.machines[1].id = kPlates;
    for (MachineData& machine : restaurant.machines) machine.upgradeTimes = {kUpgradeTime};
    restaurant.ingredients.clear();
    for (const int id : {kBase, kTopping, kSecondTopping, kHau, kChicken}) {
      IngredientData& ingredient = restaurant.ingredients.emplace_back();
      ingredient.id = id;
      ingredient.golds = {1};
      ingredient.upgradeTimes = {kUpgradeTime};
    }
  }

  // Filled in by fmt with name, event flag, stations and plate type, so a literal brace would have
  // to be doubled, while $i and $x are left for Repeat. The cookbook has 17200 only on top of
  // 17000 with 17100, which is why a plate refuses the second topping before the first.
  static constexpr std::string_view kScene = R"(
    <Scene name="{0}" extends="Level" tutorial="true" event="{1}">
      <Remove name="GoalPopup"/>
      <Edit name="Dishes">
        <Repeat values="17000 17200 18800 18900"><DishLayer ingredientId="$i" picture="kit/icons:dish"/></Repeat>
        <DishLayer ingredientId="17100" picture="kit/icons:star-empty" cooked="kit/icons:star"/>
        <Repeat values="17000|17000 17100|17000 17100 17200|18800|18900"><Dish ingredientIds="$i"/></Repeat>
      </Edit>
      <Edit name="Customers">
        <CustomerMia name="Guest" isTut="true" seatTarget="#Seat2" exitTarget="#RightDoor" x="-270" active="false"/>
      </Edit>
      <Edit name="Stations">
        <Node name="Plates">
          <Repeat values="-800 -600 -400" from="1" as="x">
            <{3} name="Plate$xIndex" extends="DishPlate" position="$x -250" id="105"/>
          </Repeat>
        </Node>
        <Bin name="Bin" position="-800 -450" applePie="true"/>
        {2}
      </Edit>
    </Scene>)";

  int opened = 0;
};

/// Names the cases of a table after their `type`.
constexpr auto kByType = [](const auto& info) { return std::string(info.param.type); };

}  // namespace pan
