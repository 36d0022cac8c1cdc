// How a coin flight splits a gold gain among its coins: how many fly, what each one adds to the
// counter as it lands, and where the counter starts.
#pragma once

namespace Kavro {

struct CoinFlightPlan {
    int coinCount = 0;   // coins that fly: the fewer of the coin images and the gold added
    int step = 0;        // gold each landing coin adds to the counter, rounded down
    int moneyStart = 0;  // what the counter shows before the first coin lands

    static CoinFlightPlan Make(int coinImages, int moneyAdd, int endMoney);
    // The counter after `landed` coins have arrived. When the whole flight ends the counter is
    // set to the end value, so the remainder of the division appears only then.
    int CounterAfter(int landed) const;
};

}  // namespace Kavro
