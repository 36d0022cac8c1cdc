// What a reward or a purchase pays out.
#pragma once

#include <cstdint>

namespace Kavro {

enum class CurrencyType : int32_t {
    Gold = 0,
    TimeNoAds = 1,
    BonusTile = 2,
    GoldenTile = 3,
    Undo = 4
};

}  // namespace Kavro
