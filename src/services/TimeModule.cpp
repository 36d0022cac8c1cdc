// Countdown parts and texts.
#include "services/TimeModule.h"

#include <cstdio>

namespace Kavro {

// 93784 seconds give 1 day, 26 - 24 = 2 hours, 3 minutes and 4 seconds.
void TimeModule::SetTotalSeconds(int64_t s) {
    totalSeconds = s;
    days = static_cast<int32_t>(s / 86400);
    hours = static_cast<int32_t>(s / 3600 - static_cast<int64_t>(days) * 24);
    minutes = static_cast<int32_t>((s % 3600) / 60);
    seconds = static_cast<int32_t>(s % 60);
}

// Joins the last parts entries of the array, so parts must be 1 to 4; 2 gives "03:04". Two digits
// is a minimum width: 100 days print in full.
std::string TimeModule::Join(int parts, bool withSpace) const {
    const int32_t all[4] = {days, hours, minutes, seconds};
    std::string out;
    for (int i = 4 - parts; i < 4; ++i) {
        if (!out.empty()) out += withSpace ? split2 : split;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d", all[i]);
        out += buf;
    }
    return out;
}

// Only leading zeros go: exactly one day is "01:00:00:00", and zero seconds is "00".
std::string TimeModule::GetTimeString(bool withSpace) {
    if (days > 0) return Join(4, withSpace);
    if (hours > 0) return Join(3, withSpace);
    if (minutes > 0) return Join(2, withSpace);
    return Join(1, withSpace);
}

std::string TimeModule::GetTimeStringMin3(bool withSpace) {
    return Join(days > 0 ? 4 : 3, withSpace);
}

}  // namespace Kavro
