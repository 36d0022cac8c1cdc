// The unit of a reminder's delay.
#pragma once

#include <cstdint>

namespace _KavroModules {

enum class NotificationTimeType : int32_t { Second = 0, Hour = 1, Day = 2 };

}  // namespace _KavroModules
