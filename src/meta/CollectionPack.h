// One collection: a page of tile backs with its look in the list and its completion reward.
#pragma once

#include <cstdint>
#include <vector>

#include "data/CollectionType.h"
#include "meta/CollectionTileItemAsset.h"
#include "meta/Reward.h"
#include "platform/math/Color.h"

namespace Kavro {

enum class FontOutlineColor : int32_t { Green = 0, Red = 1, Orange = 2, Blue = 3 };

struct CollectionPack {
    CollectionType collectionType = CollectionType::Halloween;
    // The colours the list button's background and name bar are drawn in.
    engine::Color collectionBGColor = engine::Color::FromHex(0x3F8FE0);
    engine::Color nameBarColor = engine::Color::FromHex(0x2D6CA8);
    FontOutlineColor fontOutlineColor = FontOutlineColor::Green;
    std::vector<Reward> listDataReward;
    std::vector<CollectionTileItemAsset> collectionTileItems;
    bool isComingSoon = false;
    bool isHidden = false;
};

// What a page is filled with.
struct CollectionValues {
    CollectionType collectionType = CollectionType::Halloween;
    const std::vector<CollectionTileItemAsset>* collectionTileItems = nullptr;
};

}  // namespace Kavro
