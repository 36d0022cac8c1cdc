// What a reward gives.
#pragma once

#include <cstdint>

namespace Kavro {

enum class BonusDataReward : int32_t {
    Gold = 0,
    UndoHelper = 1,
    AddTileHelper = 2,
    GoldTileHelper = 3
};

}  // namespace Kavro
