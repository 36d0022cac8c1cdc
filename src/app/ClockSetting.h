// A wall-clock setting given as text on the command line or to the driver: local time with an
// optional "Z" or "+hh:mm" offset. Without an offset the machine's current offset is fixed, so
// that the rest of the run does not depend on the time zone changing under it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

namespace app {

struct ClockSetting {
    engine::DateTime utc;
    int offsetMinutes = 0;

    // Offsets in use around the world stay within 14 hours of UTC.
    static constexpr int kMaxOffsetMinutes = 14 * 60;

    // Nullopt for text that is not such a time, or one the clock cannot hold.
    static std::optional<ClockSetting> Parse(std::string_view text);
    // Both the UTC and the local moment are dates a DateTime holds, and the offset is real.
    bool InRange() const;
    // Fixes the engine clock at this setting; it then follows the frames.
    void Apply() const;
};

}  // namespace app
