// Coin flight arithmetic.
#include "ui/CoinFlightPlan.h"

#include <algorithm>

namespace Kavro {

// Splits the gain into equal whole steps: 3 coins for 10 gold ending at 110 start at 100 and show
// 103, 106 and 109.
CoinFlightPlan CoinFlightPlan::Make(int coinImages, int moneyAdd, int endMoney) {
    CoinFlightPlan plan;
    plan.moneyStart = endMoney - std::max(0, moneyAdd);
    if (moneyAdd <= 0 || coinImages <= 0) return plan;
    plan.coinCount = std::min(coinImages, moneyAdd);
    plan.step = moneyAdd / plan.coinCount;
    return plan;
}

int CoinFlightPlan::CounterAfter(int landed) const {
    return moneyStart + step * std::clamp(landed, 0, coinCount);
}

}  // namespace Kavro
