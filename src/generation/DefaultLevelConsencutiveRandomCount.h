// A miss allowance for a range of levels (bounds inclusive).
#pragma once

#include <cstdint>

namespace Kavro {

struct DefaultLevelConsencutiveRandomCount {
    int32_t minLevel = 0;
    int32_t maxLevel = 0;
    int32_t maxValueRandomSame = 0;
};

}  // namespace Kavro
