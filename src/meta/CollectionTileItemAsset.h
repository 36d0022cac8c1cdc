// One tile back of a collection page as the content asset describes it: its picture's name,
// how it is sold and whether it is owned from the start or only announced.
#pragma once

#include <cstdint>
#include <string>

#include "data/IAPTileAsset.h"

namespace Kavro {

struct CollectionTileItemAsset {
    // The name of the back's picture in the tile-back art; also the second half of its id.
    std::string tileAsset;
    bool buyWithGold = false;
    int32_t goldAmt = 0;
    bool buyIAP = false;
    Kavro::IAPTileAsset IAPTileAsset = Kavro::IAPTileAsset::None;
    bool isUnlockDefault = false;
    bool isComingSoon = false;
};

}  // namespace Kavro
