// Content shapes for rank-based reward tables.
#pragma once

#include <vector>

#include "meta/Reward.h"

namespace Kavro {

struct Rewards {
    std::vector<Reward> listReward;
};

}  // namespace Kavro
