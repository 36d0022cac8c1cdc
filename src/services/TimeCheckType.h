// How far the time server is trusted and needed.
#pragma once

#include <cstdint>

namespace Kavro {

enum class TimeCheckType : int32_t { AllOffline = 0, AllOnline = 1, Mix = 2 };

}  // namespace Kavro
