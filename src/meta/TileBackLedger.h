// What the player record says about tile backs, read and changed by the collection screens:
// which backs are owned, a page's progress and reward state, buying with gold, equipping and
// the one-time claim of a page's reward. Every change asks for the end-of-frame save.
#pragma once

#include <cstdint>
#include <string>

#include "meta/CollectionCatalog.h"

namespace Kavro {

class PlayerSecret;
struct TileItemData;

class TileBackLedger {
public:
    struct Progress {
        int32_t owned = 0;
        int32_t total = 0;
        float Fill() const { return total > 0 ? float(owned) / float(total) : 0.0f; }
        // "3/6".
        std::string Text() const;
    };
    enum class RewardState { None, Locked, Available, Claimed };

    // Owned from the start, through its money pack, or bought.
    static bool IsOwned(const PlayerSecret& player, CollectionType type,
                        const CollectionTileItemAsset& item);
    // Coming-soon backs count neither as owned nor in the total.
    static Progress CountProgress(const PlayerSecret& player, const CollectionPack& pack);
    static RewardState RewardOf(const PlayerSecret& player, const CollectionPack& pack);

    // The entry of the back, made (not bought, not equipped) when it has none yet.
    static TileItemData& EnsureEntry(PlayerSecret& player, const std::string& id);
    // Pays the back's gold price through the wallet; false when it is not sold for gold, is
    // already owned or the gold is short.
    static bool BuyWithGold(PlayerSecret& player, CollectionType type,
                            const CollectionTileItemAsset& item);
    // Makes `id` the back in use; every other entry stops being equipped.
    static void Equip(PlayerSecret& player, const std::string& id);
    // Records the page's reward as claimed; false (and no change) unless it was available.
    static bool MarkRewardClaimed(PlayerSecret& player, const CollectionPack& pack);

    // The back in use, or nothing for the default back. An id the catalogue no longer has is
    // logged and gives the default back.
    static CollectionCatalog::Found EquippedBack(const PlayerSecret& player,
                                                 const CollectionCatalog& catalog);

    // Cells of a page grid: at least `minItemCount` and whole rows of `columns`.
    static int32_t PaddedCellCount(int32_t itemCount, int32_t columns, int32_t minItemCount);
};

}  // namespace Kavro
