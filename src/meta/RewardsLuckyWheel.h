// One piece of the lucky wheel as configured: its icon, its weight and the reward it pays.
#pragma once

#include <cstdint>
#include <string>

#include "meta/Reward.h"

namespace Kavro {

struct RewardsLuckyWheel {
    // A name of the icon art ("coin", "undo", "add_tiles", "gold_tile").
    std::string icon;
    // The piece's weight; 0 means never picked by weight.
    int32_t percentageRandom = 0;
    Reward dataReward;
};

}  // namespace Kavro
