// The three in-game helpers as one table: where the stock lives in the player record, how the
// buy price is set in the configuration, and the names analytics and ad placements use.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Kavro {

class GameConfig;
class PlayerSecret;

enum class HelperKind : int32_t { GoldTile = 0, AddTile = 1, Undo = 2 };

struct HelperInfo {
    HelperKind kind;
    // The player's stock of this helper.
    int32_t PlayerSecret::*stock;
    // Buy price: base + uses this level x step, both from the configuration.
    int GameConfig::*priceBase;
    int GameConfig::*priceStep;
    // Reported when one is used ("Golden_tile", "Add_tile", "Undo").
    std::string_view usedName;
    // The rewarded-ad placement of its buy popup.
    std::string_view adPlacement;
    // The stock's field name, carried by the wallet's change event.
    std::string_view stockName;
};

// In HelperKind order.
const std::array<HelperInfo, 3>& Helpers();
const HelperInfo& HelperOf(HelperKind kind);
// The gold price of the next bundle; never negative, saturating instead of overflowing.
int32_t HelperPrice(HelperKind kind, const GameConfig& config, int32_t usesThisLevel);

}  // namespace Kavro
