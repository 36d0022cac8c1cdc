// The tile-back collections as content: every page, its backs, their prices and purchase links,
// and the two orders of the list (with purchases offered, and without). Read from the data
// asset "TileBackCollections"; what is wrong in it is logged and made safe here, so the screens
// never see a price of 0, a page without backs or two backs with one id.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "meta/CollectionPack.h"

namespace engine {
class JsonAsset;
}

namespace Kavro {

class CollectionCatalog {
public:
    std::vector<CollectionPack> packs;
    // Indexes into `packs`: the list with purchases offered, and without them.
    std::vector<size_t> collectionPacksDefault, collectionPacksNoIAP;
    // The store product that sells each money pack of backs.
    std::map<IAPTileAsset, std::string> packProducts;

    // The shared catalogue, read once from the assets.
    static const CollectionCatalog& Shared();
    static std::shared_ptr<CollectionCatalog> Load(std::string_view assetName);
    // Reads and checks; every fault is logged with the file and the item.
    void Read(const engine::JsonAsset& json);

    // The collection type's name followed by the picture's name: stable across runs.
    static std::string TileBackId(CollectionType type, const CollectionTileItemAsset& item);

    struct Found {
        const CollectionPack* pack = nullptr;
        const CollectionTileItemAsset* item = nullptr;
        explicit operator bool() const { return item != nullptr; }
    };
    Found Find(std::string_view id) const;
    const CollectionPack* PackOf(CollectionType type) const;
    // The product selling that pack, or empty when none does.
    std::string ProductOf(IAPTileAsset pack) const;
    // How many backs, on every page, that pack gives.
    int32_t BacksIn(IAPTileAsset pack) const;
};

}  // namespace Kavro
