// The tile-back collections, with the names the saved record uses for them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Kavro {

enum class CollectionType : int32_t {
    Halloween = 0,
    Christmas = 1,
    Candy = 2,
    Adventurer = 3,
    Weather = 4,
    Chivalry = 5,
    Special = 100,
    Hidden = 1000,
};

std::string_view CollectionTypeName(CollectionType type);
// By member name or by decimal number; nullopt for anything else.
std::optional<CollectionType> ParseCollectionType(std::string_view text);

}  // namespace Kavro
