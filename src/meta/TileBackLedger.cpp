// Tile-back ownership, progress, buying and equipping in the player record.
#include "meta/TileBackLedger.h"

#include <algorithm>

#include "data/DataController.h"
#include "data/PlayerSecret.h"
#include "data/Wallet.h"
#include "platform/app/Log.h"

namespace Kavro {

// Reads and changes what the player record says about tile backs. IsOwned is the base:
// CountProgress counts with it, RewardOf compares that count with the page's total, and
// MarkRewardClaimed acts only on an available reward. Equip and EquippedBack are the writing and
// reading sides of the back in use. Changes made directly here ask for a save, while buying is
// handed to Wallet.
std::string TileBackLedger::Progress::Text() const {
    return std::to_string(owned) + "/" + std::to_string(total);
}

bool TileBackLedger::IsOwned(const PlayerSecret& player, CollectionType type,
                             const CollectionTileItemAsset& item) {
    if (item.isUnlockDefault) return true;
    // A miss here is not final: the back may still be marked as bought in collectionTileData,
    // which is checked next.
    if (item.buyIAP) {
        const auto it = player.iapTileAssetsBought.find(item.IAPTileAsset);
        if (it != player.iapTileAssetsBought.end() && it->second) return true;
    }
    const auto it = player.collectionTileData.find(CollectionCatalog::TileBackId(type, item));
    return it != player.collectionTileData.end() && it->second.isBought;
}

TileBackLedger::Progress TileBackLedger::CountProgress(const PlayerSecret& player,
                                                       const CollectionPack& pack) {
    Progress p;
    for (const CollectionTileItemAsset& item : pack.collectionTileItems) {
        // Left out of both numbers, so a page of 10 with 2 coming soon is complete at 8/8.
        if (item.isComingSoon) continue;
        ++p.total;
        if (IsOwned(player, pack.collectionType, item)) ++p.owned;
    }
    return p;
}

TileBackLedger::RewardState TileBackLedger::RewardOf(const PlayerSecret& player,
                                                     const CollectionPack& pack) {
    if (pack.listDataReward.empty()) return RewardState::None;
    // Checked before the progress, so a claimed page stays claimed even if its collection later
    // gains items the player lacks.
    const auto it = player.collectionRewardsCollected.find(pack.collectionType);
    if (it != player.collectionRewardsCollected.end() && it->second) return RewardState::Claimed;
    const Progress p = CountProgress(player, pack);
    // A page with nothing to own has nothing to complete.
    return p.total > 0 && p.owned == p.total ? RewardState::Available : RewardState::Locked;
}

// An existing entry is returned untouched. Only creation asks for a save here, so a caller that
// changes the entry must ask for its own.
TileItemData& TileBackLedger::EnsureEntry(PlayerSecret& player, const std::string& id) {
    auto [it, made] = player.collectionTileData.try_emplace(id);
    if (made) {
        it->second.ID = id;
        DataController::RequestSave();
    }
    return it->second;
}

bool TileBackLedger::BuyWithGold(PlayerSecret& player, CollectionType type,
                                 const CollectionTileItemAsset& item) {
    // These refusals come before Wallet is called, so a back already owned is not bought again.
    if (!item.buyWithGold || item.isComingSoon || IsOwned(player, type, item)) return false;
    return Wallet::BuyTileBack(player, CollectionCatalog::TileBackId(type, item), item.goldAmt);
}

void TileBackLedger::Equip(PlayerSecret& player, const std::string& id) {
    // Clears the mark on the other entries, which leaves one back equipped. An id without an entry
    // is not met by this loop, so EnsureEntry makes it and the mark is set there.
    for (auto& [key, data] : player.collectionTileData) data.isEquipped = key == id;
    EnsureEntry(player, id).isEquipped = true;
    player.currentEquippedTileID = id;
    DataController::RequestSave();
}

bool TileBackLedger::MarkRewardClaimed(PlayerSecret& player, const CollectionPack& pack) {
    // A second claim finds the state Claimed and returns false. The method only records the claim;
    // it pays nothing itself.
    if (RewardOf(player, pack) != RewardState::Available) return false;
    player.collectionRewardsCollected[pack.collectionType] = true;
    DataController::RequestSave();
    return true;
}

CollectionCatalog::Found TileBackLedger::EquippedBack(const PlayerSecret& player,
                                                      const CollectionCatalog& catalog) {
    if (!player.currentEquippedTileID || player.currentEquippedTileID->empty()) return {};
    const CollectionCatalog::Found found = catalog.Find(*player.currentEquippedTileID);
    if (!found) {
        engine::Log::Warning("the tile back in use \"" + *player.currentEquippedTileID +
                             "\" is in no collection; the default back is shown");
        return {};
    }
    // The record keeps its id; only the result is empty, so the same back is found again once it
    // is owned.
    if (!IsOwned(player, found.pack->collectionType, *found.item)) {
        engine::Log::Warning("the tile back in use \"" + *player.currentEquippedTileID +
                             "\" is not owned; the default back is shown");
        return {};
    }
    return found;
}

int32_t TileBackLedger::PaddedCellCount(int32_t itemCount, int32_t columns, int32_t minItemCount) {
    if (columns < 1) columns = 1;
    const int32_t cells = std::max({itemCount, minItemCount, 0});
    // Rounds up to full rows: 10 cells in 4 columns give 13 / 4 = 3 rows, or 12 cells. Columns
    // below 1 were raised to 1 above, which avoids a division by zero.
    return (cells + columns - 1) / columns * columns;
}

}  // namespace Kavro
