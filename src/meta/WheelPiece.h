// One piece on the lucky wheel as built from its configuration, with its place in the draw.
#pragma once

#include <cstdint>
#include <string>

#include "meta/RewardsLuckyWheel.h"

namespace Kavro {

struct WheelPiece {
    std::string Icon;
    std::string Label;
    RewardsLuckyWheel dataReward;
    int32_t Amount = 0;
    float Chance = 0.0f;
    int32_t Index = 0;
    // The running sum of the weights up to and including this piece.
    double _weight = 0.0;
};

}  // namespace Kavro
