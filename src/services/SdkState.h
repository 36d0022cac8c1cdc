// How far an outside SDK has started.
#pragma once

#include <cstdint>

namespace Kavro {

enum class SdkState : int32_t { NotInit = 0, Initializing = 1, Initialized = 2, FailInit = 3 };

}  // namespace Kavro
