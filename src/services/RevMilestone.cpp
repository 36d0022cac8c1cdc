// Cent milestone thresholds.
#include "services/RevMilestone.h"

#include <cmath>

#include "platform/app/Log.h"

namespace Kavro {

// Places the next threshold from the revenue at the last firing and works out the amount to
// report: with step 0.5 and 1.2 saved, floor(2.4) + 1 = 3 gives 1.5. A step of zero or less leaves
// the value unchanged, which avoids dividing by zero.
void RevMilestone::InitRev(float savedRev) {
    if (step <= 0) return;
    value = step * (std::floor(savedRev / step) + 1);
    engine::Log::Info("Init Rev:" + eventName);
    engine::Log::Info("Init Last Rev:" + std::to_string(savedRev));
    engine::Log::Info("Init new milestone:" + std::to_string(value));
}

float RevMilestone::RaiseRev(float rev, float lastRev) const {
    const float valueToSum = rev - lastRev;
    engine::Log::Info(eventName + " lastRev: " + std::to_string(lastRev));
    engine::Log::Info(eventName + " valueToSum: " + std::to_string(valueToSum));
    return valueToSum;
}

}  // namespace Kavro
