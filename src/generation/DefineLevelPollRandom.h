// A miss allowance in the cycle used for levels outside every range.
#pragma once

#include <cstdint>

namespace Kavro {

struct DefineLevelPollRandom {
    int32_t idOrder = 0;  // a label for authors
    int32_t maxValueRandomSame = 0;
    bool blockTileSameFace = false;
};

}  // namespace Kavro
