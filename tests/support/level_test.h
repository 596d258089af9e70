#pragma once

#include "engine/scene/scene_library.h"
#include "engine/scene/scenes.h"
#include "play/customers/customer_controller.h"
#include "play/customers/customer_factory.h"
#include "play/dishes/food_factory.h"
#include "play/level/game_controller.h"
#include "support/player_test.h"

namespace pan {

/// A level in a kitchen with nothing but a bin: the test hands the dishes over itself.
class LevelTest : public PlayerTest {
 protected:
  static constexpr int kToast = 11100;
  static constexpr int kTea = 11200;
  static constexpr int kJam = 11400;
  static constexpr int kButter = 11800;
  static constexpr int kPatience = 20;

  struct Plan {
    LevelId id{1, 6};
    StageGoal goal = StageGoal::Dishes;
    int objective = 1;
    StageLimit limitType = StageLimit::Customers;
    int limit = 1;
    StageRule rule = StageRule::None;
    /// A "1" is toast, and a "2" toast with jam.
    std::vector<std::string> waves{"1"};
    float speed = 8;
    /// More attributes for the scene, and more of its contents.
    std::string attributes;
    std::string contents;
  };

  /// Returns in the scene's first frame.
  void Open(const Plan& plan) {
    LevelData level{.chapter = plan.id.chapter,
                    .id = plan.id.level,
                    .objectiveType = {static_cast<int>(plan.goal)},
                    .objective = {plan.objective},
                    .limitType = {static_cast<int>(plan.limitType)},
                    .limit = {plan.limit},
                    .conditionType = {static_cast<int>(plan.rule)},
                    .waves = plan.waves,
                    .foodSpawnPercents = {"11100_100"},
                    .customerSpeed = {plan.speed},
                    .customerIntervals = {3},
                    .customerWaitTime = {kPatience},
                    .gemreward = {2}};
    LevelDataController::instance->currentLevel = std::make_shared<LevelData>(std::move(level));
    Data().currentChapter = 1;

    const std::string name = fmt::format("TestKitchen{}", ++opened);
    SceneLibrary::Get().Add("test.xml", fmt::format(R"(
      <Scene name="{}" extends="Level" {}>
        <Edit name="Dishes">
          <DishLayer ingredientId="11100" picture="kit/icons:dish"/>
          <DishLayer ingredientId="11200" picture="kit/icons:energy"/>
          <DishLayer ingredientId="11400" picture="kit/icons:heart"/>
          <DishLayer ingredientId="11800" picture="kit/icons:star"/>
          <Dish ingredientIds="11100"/>
          <Dish ingredientIds="11200" isToss="true"/>
          <Dish ingredientIds="11100 11400"/>
          <Dish ingredientIds="11100 11400 11800"/>
        </Edit>
        <Edit name="Stations"><Bin name="Bin" position="-680 -455"/></Edit>
        {}
      </Scene>)",
                                                    name, plan.attributes, plan.contents));
    Scenes::Get().Load(name);
    driver->Until(name);
  }

  static GameController& Level() { return *GameController::instance; }
  static CustomerFactory& Spawner() { return *CustomerFactory::instance; }

  static std::vector<Ref<CustomerController>> Seated() {
    auto customers = Spawner().activeCustomers;
    std::erase_if(customers, [](const auto& customer) { return !customer->isWaiting; });
    return customers;
  }
  /// Waits until that many are seated, and returns the last of them.
  CustomerController& AwaitSeated(size_t count = 1) {
    driver->Until([&] { return Seated().size() >= count; });
    return *Seated().back();
  }

  static Food& Cook(int foodId) { return *FoodFactory::instance->SpawnFoodById(foodId, *FindNode("Stations")); }
  /// Waits until somebody wants the dish, and taps one.
  void Serve(int foodId = kToast) {
    driver->Until([&] { return Spawner().CheckFood(foodId); });
    Cook(foodId).OnClick();
  }

  /// Declines any offer, and waits until the result has been recorded.
  void Finish() {
    LevelDataController::instance->playedLevelData.reset();
    driver->Until(
        [] {
          Level().OnPlayerCancelItemPanel();
          return LevelDataController::instance->playedLevelData.has_value();
        },
        120);
  }

 private:
  int opened = 0;
};

}  // namespace pan
