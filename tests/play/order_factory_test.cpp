/*
 * Checks how a wave text, a shares text and a menu turn into orders. Ordered flattens a factory's
 * orders into a count per dish for the tests of totals, while the digit test keeps the orders
 * apart because grouping matters there.
 */
#include "play/customers/order_factory.h"

#include <gtest/gtest.h>

#include <map>

namespace pan {
namespace {

using Counts = std::map<int, int>;

Counts Ordered(std::string_view wave, std::string_view shares, const Menu& menu, int dropped = 0) {
  Random random;
  Counts counts;
  for (const auto& order : OrderFactory(wave, shares, menu, dropped, random).orders) {
    for (const int food : order) ++counts[food];
  }
  return counts;
}

TEST(OrderFactory, SharesFixHowManyOfEachDishAreOrdered) {
  EXPECT_EQ(Ordered("1_1_1", "100_60", {{{100, 200}}}), (Counts{{100, 1}, {200, 2}}));
  // The same shares give dish 100 one order when it comes first in the menu and two when it comes
  // last.
  EXPECT_EQ(Ordered("1_1_1", "100_60", {{{200, 100}}}), (Counts{{100, 2}, {200, 1}})) << "the last takes the rest";
  EXPECT_EQ(Ordered("111_111", "", {{{100, 200, 400}}}), (Counts{{100, 2}, {200, 2}, {400, 2}}));
  // A share far beyond the wave still yields just its four dishes, and a fragment without an
  // underscore or a dish off the menu changes nothing.
  EXPECT_EQ(Ordered("11_11", "100_2000000000-junk-999_50", {{{100, 200}}}), (Counts{{100, 4}}));
  EXPECT_EQ(Ordered("1_1_1", "", {{{100}}}, 1), (Counts{{100, 2}}));
  // Dropping more dishes than the wave holds leaves no orders.
  EXPECT_EQ(Ordered("1", "", {{{100}}}, 2), Counts{});
}

TEST(OrderFactory, EachDigitGetsADishOfItsType) {
  Random random;
  // Digit n picks from the nth list of the menu, in the order written, so 21 gives 300 and then
  // 100. The doubled underscore keeps its place as an empty order.
  const OrderFactory wave("1_21__123", "", {{{100}, {300}, {700}}}, 0, random);
  EXPECT_EQ(wave.orders, (std::vector<std::vector<int>>{{100}, {300, 100}, {}, {100, 300, 700}}));
}

TEST(OrderFactory, RejectsMalformedTexts) {
  const std::pair<const char*, const char*> cases[] = {
      {"1_5", ""}, {"1_x", ""}, {"1111", ""}, {"1_2", ""}, {"1", "100_half"}, {"1", "100_50-100_50"},
  };
  for (const auto& [wave, shares] : cases) {
    EXPECT_THROW(Ordered(wave, shares, {{{100}}}), Error) << wave << " " << shares;
  }
}

}  // namespace
}  // namespace pan
