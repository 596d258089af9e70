/*
 * Plays the ice cream and pudding lessons through the lab's bot and checks what they leave behind:
 * the item's stock, the customer's patience, the back key and a level that has started. Each test
 * enters its own level, takes its readings, follows the lesson to its end and then waits for play
 * to begin.
 */
#include <gtest/gtest.h>

#include "core/content/item_ids.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "engine/scene/scenes.h"
#include "lab/bot/bot.h"
#include "lab/bot/lesson.h"
#include "play/customers/customer_controller.h"
#include "play/items/ice_cream_item.h"
#include "play/level/game_controller.h"
#include "support/game.h"
#include "tutorial/steps/item_tutorials.h"

namespace pan {
namespace {

class ItemLessonTest : public GameTest {
 protected:
  void SetUp() override { driver.Start(); }

  static int Stock(int item) { return DataController::instance->GetItemQuantity(item); }
};

TEST_F(ItemLessonTest, TheIceCreamGoesOnlyWhereTheHandSaysAndThenTheLevelHandsThemOutItself) {
  lab::EnterLesson(driver, {1, 10});
  const Ref<IceCreamSelectTutorial> lesson = FindComponent<IceCreamSelectTutorial>();
  ASSERT_TRUE(lesson);
  // Held apart from the lesson, so that her patience can be read after the lesson has been
  // followed.
  const Ref<CustomerController> customer = lesson->customer;
  const int stock = Stock(ItemId::kIceCream);
  // The check for `stock - 1` needs one to give away; the next test covers an empty stock.
  ASSERT_GT(stock, 0);
  // The customer comes in below half her patience, and the level holds its ice cream back.
  lab::OpenLessonStep(driver, 1);
  EXPECT_LT(customer->Patience(), 0.5);
  EXPECT_EQ(Stock(ItemId::kIceCream), stock);
  // Two, where the next test expects three: here the lesson is already at its second panel.
  EXPECT_EQ(lab::FollowLesson(driver), 2);
  EXPECT_EQ(Stock(ItemId::kIceCream), stock - 1);
  EXPECT_GT(customer->Patience(), 0.9);
  EXPECT_FALSE(IceCreamItem::instance->isTut);
  driver.Until([] { return GameController::instance->isPlaying; });
  EXPECT_TRUE(UIController::instance->CanBack);
  EXPECT_TRUE(lab::Autoplay(driver).won);
}

TEST_F(ItemLessonTest, WithoutAnIceCreamTheLessonStillEndsAndStartsTheLevel) {
  lab::EnterLesson(driver, {1, 10});
  // Done after entering, so that it uses up whatever stock the lesson starts with.
  DataController::instance->UseItem(ItemId::kIceCream, Stock(ItemId::kIceCream));
  const Ref<CustomerController> customer = FindComponent<IceCreamSelectTutorial>()->customer;
  EXPECT_EQ(lab::FollowLesson(driver), 3);
  EXPECT_EQ(Stock(ItemId::kIceCream), 0);
  // With nothing to serve, her patience has not been refilled as it is in the test above.
  EXPECT_LT(customer->Patience(), 0.5);
  driver.Until([] { return GameController::instance->isPlaying; });
}

TEST_F(ItemLessonTest, ThePuddingTapStartsTheLevelWithAPuddingAtWork) {
  lab::EnterLesson(driver, {1, 13});
  ASSERT_TRUE(FindComponent<PuddingTutorialController>());
  EXPECT_EQ(Stock(ItemId::kPudding), 3);
  // Stops with the panel still up, to see the level held and the back key locked before the tap
  // releases them.
  lab::OpenLessonStep(driver, 0);
  EXPECT_FALSE(GameController::instance->isPlaying);
  EXPECT_FALSE(UIController::instance->CanBack);
  EXPECT_EQ(lab::FollowLesson(driver), 1);
  EXPECT_TRUE(UIController::instance->CanBack);
  // One of the three is used by the tap itself, before the bot plays.
  EXPECT_EQ(Stock(ItemId::kPudding), 2);
  EXPECT_FALSE(IceCreamItem::instance->isTut);
  EXPECT_FALSE(FindComponent<PuddingTutorialController>());
  // The start may come some steps after the tap, so it is waited for, not checked at once.
  driver.Until([] { return GameController::instance->isPlaying; });
  const lab::StageResult result = lab::Autoplay(driver);
  EXPECT_TRUE(result.won) << result.gain << "/" << result.goal << " customers " << result.customers << " lost "
                          << result.lostCustomers << " in " << result.seconds << " s";
}

}  // namespace
}  // namespace pan
