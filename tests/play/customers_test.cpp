/*
 * Plays short levels with scripted waves and checks how customers arrive, wait, pay and build
 * combos. An underscore in a wave parts two customers and each digit stands for one dish, so 11_1
 * is a guest with two dishes followed by a guest with one. The tests open a level, wait until
 * somebody is seated and then serve. Several set remainTime directly, to reach a level of patience
 * without waiting for it.
 */
#include "core/prefs.h"
#include "play/customers/seat_controller.h"
#include "play/dishes/product.h"
#include "play/rewards/combo_bar_controller.h"
#include "support/level_test.h"
#include "support/listener.h"
#include "support/test_log.h"

namespace pan {
namespace {

using ::testing::ElementsAre;
using Customers = LevelTest;

TEST_F(Customers, EachDishPaysAndTopsUpPatienceAndTheLastMayEarnAHeart) {
  LevelDataController::instance->AddItem(ItemId::kDoubleGold);
  Open({.goal = StageGoal::Hearts, .limit = 2, .waves = {"11_1"}});
  CustomerController& first = AwaitSeated();
  first.remainTime = 9;
  Serve();
  driver->Wait(0.6);
  // The dish gives back a fifth of the full patience, and the 0.6 seconds waited since then come
  // off again.
  EXPECT_NEAR(first.remainTime, 9 + 0.2 * kPatience - 0.6, 0.05);
  EXPECT_EQ(Level().totalGold, 2 * Data().GetIngredientValue(kToast));
  EXPECT_EQ(first.GetFirstProductOrder()->node.WorldPosition(), first.seatTarget->productsPos[2]->WorldPosition());
  Serve();
  driver->Wait(1);
  EXPECT_EQ(Level().totalHeart, 1);
  EXPECT_TRUE(driver->Sees("1/1"));

  AwaitSeated().remainTime = kPatience / 2.f;
  Serve();
  driver->Wait(1);
  EXPECT_EQ(Level().totalHeart, 1) << "half of the patience is not enough";
}

TEST_F(Customers, TheLeastPatientIsServedFirst) {
  Open({.limit = 2, .waves = {"1_1"}});
  CustomerController& latecomer = AwaitSeated(2);
  latecomer.remainTime = 3;
  // Both want the same toast, so it goes to whoever has less time left, not to whoever sat down
  // first.
  Serve();
  EXPECT_TRUE(latecomer.foodOrders.empty());
  EXPECT_TRUE(Spawner().CheckFood(kToast));
}

TEST_F(Customers, NobodyLeavesAnEarlyLevelUntilItHasAStar) {
  for (const int stars : {0, 1}) {
    PassLevels(1, 5, stars);
    Open({.id = {1, 5}});
    AwaitSeated();
    driver->Wait(kPatience + 1);
    // The number of stars doubles as the expected loss: with 0 stars nobody has left once patience
    // is over, with 1 star one customer has.
    EXPECT_EQ(Level().totalUnservedCustomer, stars);
  }
}

TEST_F(Customers, ASecondChanceRefillsOnlyThoseWhoAreSeated) {
  int reports = 0;
  const Listener listener(CookingMessageType::OnConditionViolate, [&](const Message&) { ++reports; });
  Open({.limit = 5, .rule = StageRule::NoLostCustomer, .waves = {"2_1_1_1_1"}});
  CustomerController& lost = AwaitSeated();
  CustomerController& waiting = AwaitSeated(2);
  driver->Wait(1);
  lost.remainTime = 0;
  driver->Until([] { return Time::Scale() == 0; });
  EXPECT_EQ(reports, 1);

  Level().OnClickSecondChance();
  EXPECT_EQ(waiting.Patience(), 1);
  EXPECT_FALSE(Spawner().CheckFood(kToast + kJam)) << "the one who is walking out takes no dish";
  EXPECT_TRUE(Level().CheckGameCondition());
}

TEST_F(Customers, AnExtraWaveBringsItsNumberWhateverTheTextAndLosesNoSeat) {
  Open({.limit = 9, .waves = {"1"}, .speed = 30});
  driver->Until([] { return Spawner().freeSeats.size() == 3; });
  ASSERT_TRUE(Spawner().activeCustomers.empty()) << "a seat is promised to somebody who has not entered";
  Spawner().SpawnAdditionWave(3);
  driver->Until([] { return !Spawner().isWorking; });
  // Three seats were free and one was promised, four in all. Three guests and one free seat make
  // four again, so the promised seat was not lost.
  EXPECT_EQ(Seated().size(), 3u);
  EXPECT_EQ(Spawner().freeSeats.size(), 1u);
}

TEST_F(Customers, AMalformedWaveIsLoggedOnceAndBringsNobody) {
  for (const std::vector<std::string>& waves : {std::vector<std::string>{"1_1111"}, std::vector<std::string>{}}) {
    const TestLog log;
    Open({.limitType = StageLimit::Seconds, .limit = 60, .waves = waves});
    driver->Wait(12);
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(Spawner().activeCustomers.empty());
  }
}

TEST_F(Customers, ComeEvenWhenTheLevelNamesNoSpeedAndFollowItsLateWaves) {
  PassLevels(1, 5);
  // Of the six texts the fourth alone orders jam, so two jam toasts show which one was picked.
  Open({.waves = {"1", "1", "1", "22", "1", "1"}, .speed = 0});
  EXPECT_THAT(AwaitSeated().foodOrders, ElementsAre(kToast + kJam, kToast + kJam));
}

TEST_F(Customers, LooksThatWereJustWonOpenTheLevel) {
  Data().AddCustomerSkin(CustomerController::BRIMO_SKIN_ID);
  Data().AddCustomerSkin(CustomerController::SANTA_SKIN_ID);
  prefs::kShowOffSkin.Set(1);
  Open({.limit = 3, .waves = {"1_1_1"}});
  EXPECT_EQ(AwaitSeated(1).customerId, CustomerController::BRIMO_SKIN_ID);
  EXPECT_EQ(AwaitSeated(2).customerId, CustomerController::SANTA_SKIN_ID);
  EXPECT_LT(AwaitSeated(3).customerId, CustomerController::BRIMO_SKIN_ID);
  // Two won looks were shown, which moves the counter from 1 to 3.
  EXPECT_EQ(prefs::kShowOffSkin.Get(), 3);
}

TEST_F(Customers, QuickServingBuildsACombo) {
  Open({.goal = StageGoal::Gold, .limit = 3, .waves = {"111_111_111"}});
  AwaitSeated(3);
  for (int dish = 0; dish < 6; ++dish) {
    Serve();
    driver->Wait(1);
  }
  EXPECT_EQ(Level().comboBar->Combo(), 1) << "the sixth dish begins a new run";
  // The third, fourth and fifth dish of the run pay 5, 10 and 20. The fifth also completes it, so
  // the sixth counts as 1.
  EXPECT_EQ(Level().comboGold, 5 + 10 + 20);
  EXPECT_EQ(Level().totalGold, 35 + 6 * Data().GetIngredientValue(kToast));
  EXPECT_EQ(Level().totalCombo5, 1);
  // One second has passed already, which makes 3.1 since the last dish, just beyond the run's
  // three.
  driver->Wait(2.1);
  EXPECT_EQ(Level().comboBar->Combo(), 0);
}

TEST_F(Customers, ARunLastsThreeSecondsToTheFrame) {
  Open({.goal = StageGoal::Gold, .limit = 3, .waves = {"111_111_111"}});
  AwaitSeated(3);
  // Rounding matters because the quotient can fall just under a whole number, and a plain cast
  // would then drop a frame.
  const int kRunFrames = static_cast<int>(std::lround(ComboBarController::COMBO_COOLDOWN / lab::Driver::kFrame));
  Serve();
  driver->Step(kRunFrames);
  Serve();
  EXPECT_EQ(Level().comboBar->Combo(), 2) << "a dish exactly three seconds after the last keeps the run";
  driver->Step(kRunFrames + 1);
  EXPECT_EQ(Level().comboBar->Combo(), 0);
}

TEST_F(Customers, ALongLevelMakesNothingNewOnceEachDishHasAppeared) {
  Open({.goal = StageGoal::Gold, .limitType = StageLimit::Seconds, .limit = 999, .waves = {"111_1"}});
  const auto playAndCount = [&](int dishes) {
    while (dishes-- > 0) Serve();
    driver->Wait(12);
    return Scenes::Get().Active()->Root().GetAllInChildren(Search::All).size();
  };
  // The first round creates what a dish needs, so the 50 dishes after it must get by with the same
  // components.
  const size_t components = playAndCount(1);
  EXPECT_EQ(playAndCount(50), components);
}

}  // namespace
}  // namespace pan
