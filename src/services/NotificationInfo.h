// One reminder of the schedule: its text (empty: a random one of the list) and its delay
// after the player leaves.
#pragma once

#include <string>

#include "services/NotificationTimeType.h"

namespace _KavroModules {

struct NotificationInfo {
    std::string message;
    float time = 0;
    NotificationTimeType timeType = NotificationTimeType::Second;
};

}  // namespace _KavroModules
