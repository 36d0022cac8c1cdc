// The one source of wall-clock time. Reads the system clock unless a test, the driver or
// `--clock` fixes it; a fixed clock moves only when advanced.
#pragma once

#include "platform/time/DateTime.h"

namespace engine {

class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now();  // local time
    static int LocalOffsetMinutes();

    // Fixes "now" at `utc`; from then on it changes only through Advance (the frame loop
    // advances it by each frame's real time when `followFrames` is set).
    static void Set(DateTime utc, bool followFrames = false);
    static void SetLocalOffsetMinutes(int minutes);
    // Moves a fixed clock; false, and the clock stays where it is, when it is not fixed or the
    // move would take it (in UTC or in local time) outside the dates a DateTime holds.
    static bool Advance(double seconds);
    static void OnFrame(double realSeconds);
    static bool IsFixed() { return s_Fixed; }
    static void UseSystemClock();

private:
    static inline bool s_Fixed = false;
    static inline bool s_FollowFrames = false;
    static inline bool s_OffsetFixed = false;
    static inline int s_OffsetMinutes = 0;
    static inline int64_t s_FixedUtcTicks = 0;
    // Frame times are not whole ticks: the part below a tick is carried, so a fixed clock
    // following frames keeps step with game time instead of losing a little every frame.
    static inline double s_TickRemainder = 0.0;
};

}  // namespace engine
