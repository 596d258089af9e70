/*
 * Covers how food is put together, drawn, ordered and thrown away, and how a cookbook is checked
 * when it is read. A food's id is the sum of its ingredient ids, which is why colliding sums
 * matter here. Merging yields another food on the same plate and switches the old one off.
 */
#include "engine/render/image.h"
#include "play/dishes/ingredient_sprite_controller.h"
#include "play/dishes/product_factory.h"
#include "support/level_test.h"

namespace pan {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Dishes = LevelTest;

TEST_F(Dishes, AreBuiltOneKnownStepAtATime) {
  Open({});
  Food& toast = Cook(kToast);
  const Ref<Node> plate = toast.node.Parent();
  EXPECT_FALSE(toast.MergeFood(kButter)) << "butter goes on jam only";
  // 11100 and 100 make 11200, the id of tea, so a matching sum alone doesn't allow a merge.
  EXPECT_FALSE(toast.MergeFood(100)) << "the sum is that of tea";
  EXPECT_TRUE(toast.node.IsActive());

  const Ref<Food> full = toast.MergeFood(kJam)->MergeFood(kButter);
  EXPECT_EQ(full->FoodId(), kToast + kJam + kButter);
  EXPECT_EQ(full->node.Parent(), plate);
  EXPECT_EQ(full->node.GetAllInChildren<Image>().size(), 3u);
  EXPECT_FALSE(toast.node.IsActive());
  EXPECT_FALSE(FoodFactory::instance->SpawnFoodById(42, *plate));
}

TEST_F(Dishes, OnlyThoseWithEveryIngredientUnlockedAreOrdered) {
  Open({.id = {1, 1}});
  EXPECT_THAT(ProductFactory::instance->GetProductByType(1), ElementsAre(kToast));
  EXPECT_THAT(ProductFactory::instance->GetProductByType(3), ElementsAre());
  Open({.id = {1, 15}, .contents = R"(<Edit name="Dishes"><Dish ingredientIds="11400" orderable="false"/></Edit>)"});
  EXPECT_THAT(ProductFactory::instance->GetProductByType(1), ElementsAre(kToast, kTea));
}

TEST_F(Dishes, ALayerOfNineLooksFollowsBothItsIngredients) {
  Data().gameData.SetIngredientState(kButter, 2);
  Data().gameData.SetIngredientState(kJam, 3);
  Open({.contents = R"(<Edit name="Dishes">
    <DishLayer ingredientId="11800" picture="kitchens/parlour/food:chocolate" ingredientIdBase="11400"/></Edit>)"});
  const Food& full = Cook(kToast + kJam + kButter);
  const auto layers = full.node.GetAllInChildren<IngredientSpriteController2>();
  ASSERT_EQ(layers.size(), 1u);
  // The suffix gives the state of the layer's own ingredient first, butter at 2, then that of its
  // base, jam at 3.
  EXPECT_EQ(layers[0]->node.Require<Image>().picture.Name(), "kitchens/parlour/food:chocolate-2-3");
}

TEST_F(Dishes, AnUnwantedOneIsThrownAwayByADoubleTapOnly) {
  Open({.waves = {"2"}});
  AwaitSeated();
  const auto tapTwice = [&](int foodId, double gap) {
    Food& food = Cook(foodId);
    EXPECT_FALSE(food.OnClick()) << "even one that was tapped a moment ago, in its last life";
    driver->Wait(gap);
    return food.OnClick();
  };
  EXPECT_FALSE(tapTwice(kToast, 0.6));
  EXPECT_FALSE(tapTwice(kTea, 0.1));
  constexpr size_t kMoreThanThePoolHolds = 10;
  // Going past the pool's size forces foods to be used again. A tap remembered from the previous
  // life would make the first click of the new one count as the second.
  for (size_t i = 0; i < kMoreThanThePoolHolds; ++i) EXPECT_TRUE(tapTwice(kToast, 0.02));
  EXPECT_EQ(Level().throwFoods.size(), kMoreThanThePoolHolds);
}

TEST_F(Dishes, ACookbookThatCannotWorkIsRejected) {
  // In the first case two dishes would share one id, since 100 + 400 and 100 + 150 + 250 both make
  // 500.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Dish ingredientIds="100 400"/><Dish ingredientIds="100 150 250"/>)", "add up to 500"},
      {R"(<Dish ingredientIds="200"/>)", "no layer shows"},
      {R"(<DishLayer ingredientId="200" picture="kit/piles:energy"/>)", "energy-2"},
  };
  for (const auto& [lines, problem] : cases) {
    // The expected problem doubles as the cookbook's name, under which Original then looks it up.
    // Adding the text doesn't throw yet, reading it does.
    SceneLibrary::Get().Add("test.xml", fmt::format(R"(<Cookbook name="{}">
      <DishLayer ingredientId="100" picture="kit/piles:gold"/>{}</Cookbook>)",
                                                    problem, lines));
    EXPECT_THAT([&] { SceneLibrary::Get().Original(problem); }, testing::ThrowsMessage<Error>(HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace pan
