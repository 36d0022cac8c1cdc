// One tile back of the collection as the player record keeps it.
#pragma once

#include <string>

namespace Kavro {

struct TileItemData {
    std::string ID;
    bool isBought = false;
    bool isEquipped = false;

    bool operator==(const TileItemData&) const = default;
};

}  // namespace Kavro
