// The helper table.
#include "data/Helper.h"

#include <algorithm>
#include <limits>

#include "data/PlayerSecret.h"
#include "framework/GameConfig.h"

namespace Kavro {

// Ties each helper's stock field, price fields and names together in one row, using member
// pointers so that the same code serves each helper. HelperOf picks the row by position, and
// HelperPrice reads that row's price fields from the given configuration. Rows must stay in
// HelperKind order, because the lookup never compares the kind.
const std::array<HelperInfo, 3>& Helpers() {
    static const std::array<HelperInfo, 3> table{{
        {HelperKind::GoldTile, &PlayerSecret::goldTileHelperCount,
         &GameConfig::goldBaseGoldTileHelper, &GameConfig::gNextGoldTileHelper, "Golden_tile",
         "addGoldenTileHelper", "goldTileHelperCount"},
        {HelperKind::AddTile, &PlayerSecret::addTileHelperCount, &GameConfig::goldBaseAddTileHelper,
         &GameConfig::gNextAddTileHelper, "Add_tile", "add3TileHelper", "addTileHelperCount"},
        {HelperKind::Undo, &PlayerSecret::undoHelperCount, &GameConfig::goldBaseUndoHelper,
         &GameConfig::gNextUndoHelper, "Undo", "undoHelper", "undoHelperCount"},
    }};
    return table;
}

const HelperInfo& HelperOf(HelperKind kind) {
    // A negative kind becomes a huge size_t, so one upper-bound test catches it too; such kinds
    // get row 0.
    const auto index = static_cast<size_t>(kind);
    return Helpers()[index < Helpers().size() ? index : 0];
}

int32_t HelperPrice(HelperKind kind, const GameConfig& config, int32_t usesThisLevel) {
    const HelperInfo& helper = HelperOf(kind);
    // Worked in 64 bits so the product cannot overflow before the clamp: base 100, step 50 and 2
    // uses give 200.
    const int64_t price =
        static_cast<int64_t>(config.*helper.priceBase) +
        static_cast<int64_t>(std::max(usesThisLevel, 0)) * config.*helper.priceStep;
    return static_cast<int32_t>(std::clamp<int64_t>(price, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace Kavro
