// How a coin flight splits its gold among the coins.
#include <gtest/gtest.h>

#include "ui/CoinFlightPlan.h"

namespace {

using Kavro::CoinFlightPlan;

TEST(CoinFlightPlanTest, StepsAndStartTable) {
    struct Case {
        int images, add, end;
        int coins, step, start, afterAll;
    };
    const Case cases[] = {
        {10, 37, 137, 10, 3, 100, 130},  // the remainder 7 shows only when the flight ends
        {10, 4, 54, 4, 1, 50, 54},       // fewer coins than images: one gold each
        {10, 10, 10, 10, 1, 0, 10},     {10, 0, 80, 0, 0, 80, 80},  // nothing to fly
        {10, -5, 80, 0, 0, 80, 80},     {0, 30, 80, 0, 0, 50, 50},  // no coin images
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.add << " gold with " << c.images << " images");
        const auto plan = CoinFlightPlan::Make(c.images, c.add, c.end);
        EXPECT_EQ(plan.coinCount, c.coins);
        EXPECT_EQ(plan.step, c.step);
        EXPECT_EQ(plan.moneyStart, c.start);
        EXPECT_EQ(plan.CounterAfter(0), c.start);
        EXPECT_EQ(plan.CounterAfter(plan.coinCount), c.afterAll);
        EXPECT_EQ(plan.CounterAfter(plan.coinCount + 3), c.afterAll) << "clamped";
    }
    const auto plan = CoinFlightPlan::Make(10, 37, 137);
    for (int landed = 0; landed <= 10; ++landed)
        EXPECT_EQ(plan.CounterAfter(landed), 100 + 3 * landed);
}

}  // namespace
