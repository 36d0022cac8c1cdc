// The day's code from the day's hour count.
#include "devtools/DailyCode.h"

#include <cstdio>
#include <random>

namespace _KavroModules {

// Turns a UTC date into a six-digit string by way of whole hours since the epoch, which seed the
// generator; any time on 2 January 1970 gives 24 hours.
int64_t DailyCode::HoursToDayStart(const engine::DateTime& utcNow) {
    const int64_t dayStart = utcNow.Date().Ticks() - engine::DateTime::UnixEpochTicks;
    return dayStart / (3600 * engine::DateTime::TicksPerSecond);
}

std::string DailyCode::For(const engine::DateTime& utcNow, uint32_t offset) {
    // The sum wraps to 32 bits.
    const auto seed = static_cast<uint32_t>(HoursToDayStart(utcNow) + offset);
    std::mt19937 generator(seed);
    char digits[8];
    // A value of 4217 becomes "004217".
    std::snprintf(digits, sizeof digits, "%06u", static_cast<unsigned>(generator() % 1000000u));
    return digits;
}

}  // namespace _KavroModules
