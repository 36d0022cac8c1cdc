// Small rules of the purchase code: currency subtypes, the shop's price text and the analytics
// name of a product.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/CurrencyType.h"
#include "data/IAPTileAsset.h"

namespace Kavro {

class IapUtilities {
public:
    // "timenoads", "bonustile", "goldentile" and "undo" in any letter case; anything else is
    // gold.
    static CurrencyType ConvertCurrencyType(std::string_view subtype);
    // The tile-back pack an `Other` payout's subtype owns ("starTileBack", ...), compared as
    // written; nullopt for any other subtype.
    static std::optional<IAPTileAsset> TileBackOfSubtype(std::string_view subtype);
    // A payout quantity as a whole number: truncated, and held inside int32 (NaN gives 0).
    static int32_t TruncateQuantity(double quantity);
    // The price as the shop writes it: with two decimals and thousands grouping when its
    // hundredths are 10 or more (1.99, 1,234.50), else the grouped whole part (2.05 gives 2).
    static std::string GetStringFormat(double price);
    // The analytics name of a product: "city.pack.01" gives "rome_pack".
    static std::string CustomIapAdjustName(std::string_view id);
};

}  // namespace Kavro
