// Every shipped tile back has a drawing of its own: its name is known to the art (a misspelt
// name would quietly show the default back) and no two backs share a pattern.
#include "art/TileBackArt.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "meta/CollectionCatalog.h"

namespace {

TEST(TileBackArtTest, EveryShippedBackIsDrawnWithAPatternOfItsOwn) {
    const auto catalog = Kavro::CollectionCatalog::Load("TileBackCollections");
    std::map<int, std::string> owner;
    for (const auto& pack : catalog->packs)
        for (const auto& item : pack.collectionTileItems) {
            SCOPED_TRACE(item.tileAsset);
            EXPECT_TRUE(art::TileBackArt::Has(item.tileAsset));
            const auto [at, fresh] =
                owner.emplace(art::TileBackArt::Pattern(item.tileAsset), item.tileAsset);
            EXPECT_TRUE(fresh) << "drawn like " << at->second;
        }
    EXPECT_GE(owner.size(), 45u);
    EXPECT_EQ(art::TileBackArt::Pattern("NoSuchBack"), -1);
}

}  // namespace
