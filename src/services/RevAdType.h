// The ad kinds whose shown count and revenue feed the count milestones.
#pragma once

#include <cstdint>

namespace Kavro {

enum class RevAdType : int32_t { BANNER = 0, INTER = 1, REWARD = 2, INTER_N_REWARD = 3 };

const char* ToString(RevAdType type);

}  // namespace Kavro
