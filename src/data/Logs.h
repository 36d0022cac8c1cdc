// One captured log message, as kept for the support mail.
#pragma once

#include <cstdint>
#include <string>

namespace Kavro {

struct Logs {
    std::string condition;   // the message text
    std::string stackTrace;  // where it was logged
    int32_t type = 0;        // the engine's log type
    std::string dateTime;    // local date and time of the message
};

}  // namespace Kavro
