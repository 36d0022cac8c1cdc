// The ad formats.
#pragma once

#include <cstdint>

namespace Kavro {

enum class AdsEnum : int32_t { BANNER_TOP = 0, BANNER_BOTTOM = 1, INTERSTITIAL = 2, REWARD = 3 };

}  // namespace Kavro
