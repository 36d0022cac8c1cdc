// The day's one-time code of the developer menu: six digits that change once a UTC day and
// are the same on every device. It keeps honest testers out of each other's way; anyone who
// reads this file can work it out, so it locks nothing.
#pragma once

#include <cstdint>
#include <string>

#include "platform/time/DateTime.h"

namespace _KavroModules {

class DailyCode {
public:
    // Whole hours from 1970-01-01 to the start of `utcNow`'s day.
    static int64_t HoursToDayStart(const engine::DateTime& utcNow);
    // The code for that day: the hours plus `offset` seed a Mersenne twister (std::mt19937,
    // whose sequence the C++ standard fixes), and its first value, reduced below 1000000,
    // becomes six digits padded with "0".
    static std::string For(const engine::DateTime& utcNow, uint32_t offset);
};

}  // namespace _KavroModules
