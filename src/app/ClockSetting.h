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

    static std::optional<ClockSetting> Parse(std::string_view text);
    // Fixes the engine clock at this setting; it then follows the frames.
    void Apply() const;
};

}  // namespace app
