// Counter arithmetic that stops at the limits of int32 instead of wrapping: a counter that has
// reached its maximum stays there, and a damaged or hostile value can never turn it negative.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Kavro {

constexpr int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// a + b, held at INT32_MAX (or INT32_MIN) instead of wrapping.
constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
    return ClampToInt32(static_cast<int64_t>(a) + b);
}

}  // namespace Kavro
