// A content asset of reward lists by rank.
#pragma once

#include <vector>

#include "meta/Rewards.h"

namespace Kavro {

struct DataRewardConfig {
    std::vector<Rewards> listRewardByRank;
};

}  // namespace Kavro
