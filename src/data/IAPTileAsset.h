// The tile-back packs sold for money, with the names the saved record uses for them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Kavro {

enum class IAPTileAsset : int32_t { None = 0, Captain = 1, Rainbow = 2, Rome = 3, US = 4 };

std::string_view IAPTileAssetName(IAPTileAsset asset);
// By member name or by decimal number; nullopt for anything else.
std::optional<IAPTileAsset> ParseIAPTileAsset(std::string_view text);

}  // namespace Kavro
