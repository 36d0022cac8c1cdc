// One authored deck draw: the design index of each face in the default theme, -1 for a random
// design.
#pragma once

#include <cstdint>

namespace Kavro {

struct DataDominoHand {
    int32_t dataA = -1;
    int32_t dataB = -1;

    DataDominoHand() = default;
    DataDominoHand(int32_t a, int32_t b) : dataA(a), dataB(b) {}
    bool operator==(const DataDominoHand&) const = default;
};

}  // namespace Kavro
