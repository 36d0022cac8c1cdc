// System and fixed wall-clock time.
#include "platform/time/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

DateTime Clock::UtcNow() {
    if (s_Fixed) return DateTime(s_FixedUtcTicks, DateTimeKind::Utc);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, so 1234 ns become 12 ticks.
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime Clock::Now() {
    const DateTime utc = UtcNow();
    return DateTime(utc.Ticks() + LocalOffsetMinutes() * 60LL * DateTime::TicksPerSecond,
                    DateTimeKind::Local);
}

int Clock::LocalOffsetMinutes() {
    if (s_OffsetFixed) return s_OffsetMinutes;
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is in seconds east of UTC, daylight saving included: 3600 gives 60, and zones to
    // the west are negative.
    return static_cast<int>(local.tm_gmtoff / 60);
}

void Clock::Set(DateTime utc, bool followFrames) {
    s_Fixed = true;
    s_FollowFrames = followFrames;
    s_FixedUtcTicks = utc.Ticks();
    // Drops the fraction carried from earlier advances, so the clock starts exactly at `utc`.
    s_TickRemainder = 0.0;
}

void Clock::SetLocalOffsetMinutes(int minutes) {
    s_OffsetFixed = true;
    s_OffsetMinutes = minutes;
}

// Nothing is stored until every check has passed, so a refused move leaves both the ticks and the
// remainder untouched.
bool Clock::Advance(double seconds) {
    if (!s_Fixed || !std::isfinite(seconds)) return false;
    const double ticks = seconds * DateTime::TicksPerSecond + s_TickRemainder;
    // Rounding down keeps the remainder from going negative: 2.75 ticks move the clock by 2 and
    // carry 0.75, while -0.25 moves it by -1 and also carries 0.75.
    const double whole = std::floor(ticks);
    // Any move longer than the whole calendar leaves it; shorter ones add without overflow.
    if (std::fabs(whole) > static_cast<double>(DateTime::MaxTicks)) return false;
    const int64_t utc = s_FixedUtcTicks + static_cast<int64_t>(whole);
    const int64_t local = utc + LocalOffsetMinutes() * 60LL * DateTime::TicksPerSecond;
    if (!DateTime::InRange(utc) || !DateTime::InRange(local)) return false;
    s_FixedUtcTicks = utc;
    s_TickRemainder = ticks - whole;
    return true;
}

void Clock::OnFrame(double realSeconds) {
    if (s_Fixed && s_FollowFrames) Advance(realSeconds);
}

// The stored ticks and minutes stay behind, but nothing reads them while these flags are false.
void Clock::UseSystemClock() {
    s_Fixed = s_FollowFrames = s_OffsetFixed = false;
}

}  // namespace engine
