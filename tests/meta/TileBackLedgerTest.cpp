// Tile-back ownership in the player record: progress, the grid's padding, gold purchases,
// equipping, the one-time page reward, and what a damaged record or asset falls back to.
#include <gtest/gtest.h>

#include "data/PlayerSecret.h"
#include "meta/CollectionCatalog.h"
#include "meta/TileBackLedger.h"
#include "platform/json/JsonAsset.h"
#include "shop/IapUtilities.h"
#include "shop/ProductCatalog.h"
#include "support/LogCapture.h"

namespace {

using Kavro::CollectionCatalog;
using Kavro::CollectionType;
using Kavro::PlayerSecret;
using Kavro::TileBackLedger;
using State = TileBackLedger::RewardState;

// Looks for a warning whose text contains the given part. The type is checked as well, so an error
// or plain message with the same words does not count.
bool Warned(const testing_support::LogCapture& log, const std::string& part) {
    for (const engine::LogMessage& m : log.messages)
        if (m.type == engine::LogType::Warning && m.condition.find(part) != std::string::npos)
            return true;
    return false;
}

// One page of six backs: a default one, three for gold, one for money, one coming soon.
constexpr const char* kPage = R"({"version": 1, "collections": [{
    "collectionType": "Weather",
    "listDataReward": [{"rewardAmount": 300, "typeReward": "Gold"}],
    "collectionTileItems": [
        {"tileAsset": "Sun", "isUnlockDefault": true},
        {"tileAsset": "Rain", "buyWithGold": true, "goldAmt": 200},
        {"tileAsset": "Snow", "buyWithGold": true, "goldAmt": 250},
        {"tileAsset": "Wind", "buyWithGold": true, "goldAmt": 500},
        {"tileAsset": "Rainbow", "buyIAP": true, "IAPTileAsset": "Rainbow"},
        {"tileAsset": "Aurora", "buyWithGold": true, "goldAmt": 900, "isComingSoon": true}]}]})";

// Pairs the one-page catalog read from kPage with a fresh player record. The ledger works on these
// two alone, so the tests need neither a scene nor the pool.
class TileBackLedgerTest : public ::testing::Test {
protected:
    TileBackLedgerTest() { catalog.Read(engine::JsonAsset::Parse(kPage, "page.json")); }
    const Kavro::CollectionPack& Page() const { return catalog.packs.at(0); }
    const Kavro::CollectionTileItemAsset& Item(size_t i) const {
        return Page().collectionTileItems.at(i);
    }
    // Buys by position on the page: 1 is Rain for 200, 2 is Snow for 250, 3 is Wind for 500 and 5
    // is the coming-soon Aurora. The result tells whether the purchase went through.
    bool Buy(size_t i) {
        return TileBackLedger::BuyWithGold(player, CollectionType::Weather, Item(i));
    }

    CollectionCatalog catalog;
    PlayerSecret player;
};

// The page has six backs, but Aurora is coming soon and drops out of the total, which leaves 5.
// Sun is unlocked by default and counts as owned without any record, so a new player starts at
// 1/5.
TEST_F(TileBackLedgerTest, ProgressCountsOwnedBacksAndLeavesComingSoonOut) {
    EXPECT_EQ(TileBackLedger::CountProgress(player, Page()).Text(), "1/5");
    // Enough for Rain and Snow, 200 + 250, with 550 left over. Sun and these two make 3 of 5, a
    // fill of 0.6.
    player.gold = 1000;
    ASSERT_TRUE(Buy(1));
    ASSERT_TRUE(Buy(2));
    const TileBackLedger::Progress p = TileBackLedger::CountProgress(player, Page());
    EXPECT_EQ(p.Text(), "3/5");
    EXPECT_FLOAT_EQ(p.Fill(), 0.6f);
    // The money pack owns its backs once the purchase service records it.
    player.iapTileAssetsBought[Kavro::IAPTileAsset::Rainbow] = true;
    EXPECT_EQ(TileBackLedger::CountProgress(player, Page()).Text(), "4/5");
    // A coming-soon back cannot be bought.
    EXPECT_FALSE(Buy(5));
}

// The count is the larger of items and minimum, rounded up to whole rows. 10 items in 3 columns
// need 12 cells; 7 items in 4 columns are first raised to 9 and then rounded to 12. With 0 columns
// there is no row to fill, so the 3 items stay 3.
TEST(TileBackGridTest, PadsToWholeRowsOfAtLeastTheMinimum) {
    const struct {
        int items, columns, minimum, cells;
    } cases[] = {{4, 3, 9, 9},   {10, 3, 9, 12}, {9, 3, 9, 9}, {0, 3, 9, 9}, {7, 4, 9, 12},
                 {13, 4, 9, 16}, {2, 2, 0, 2},   {3, 0, 0, 3}, {5, 3, 0, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << " items, " << c.columns << " columns");
        EXPECT_EQ(TileBackLedger::PaddedCellCount(c.items, c.columns, c.minimum), c.cells);
    }
}

// Tests both sides of Wind's price of 500. At 499 the purchase is refused and must leave no trace,
// neither in the gold nor in the record; at 500 it goes through and leaves exactly 0.
TEST_F(TileBackLedgerTest, GoldBuysTheBackOnlyWhenThereIsEnough) {
    player.gold = 499;
    EXPECT_FALSE(Buy(3));
    EXPECT_EQ(player.gold, 499);
    // Records are keyed by collection name and tile asset joined together. A refused purchase must
    // not even create an empty entry.
    EXPECT_FALSE(player.collectionTileData.count("WeatherWind"));
    player.gold = 500;
    EXPECT_TRUE(Buy(3));
    EXPECT_EQ(player.gold, 0);
    EXPECT_TRUE(player.collectionTileData.at("WeatherWind").isBought);
    // Bought once: a second press takes nothing.
    player.gold = 800;
    // 800 would cover the price, so the refusal can only come from the back being owned already.
    EXPECT_FALSE(Buy(3));
    EXPECT_EQ(player.gold, 800);
}

// The equipped back is stored twice, as the current ID and as a flag on its own record. Equip has
// to keep both in step, setting the new flag and clearing the old one, or two backs would look
// equipped.
TEST_F(TileBackLedgerTest, EquippingOneBackUnequipsTheOther) {
    TileBackLedger::Equip(player, "WeatherSun");
    TileBackLedger::Equip(player, "WeatherRain");
    EXPECT_EQ(player.currentEquippedTileID, "WeatherRain");
    EXPECT_TRUE(player.collectionTileData.at("WeatherRain").isEquipped);
    EXPECT_FALSE(player.collectionTileData.at("WeatherSun").isEquipped);
}

// Follows the reward through its states, Locked to Available to Claimed. It opens only when every
// back that counts in the progress is owned.
TEST_F(TileBackLedgerTest, PageRewardIsAvailableWhenAllAreOwnedAndClaimedOnce) {
    player.gold = 2000;
    EXPECT_EQ(TileBackLedger::RewardOf(player, Page()), State::Locked);
    // The three gold backs cost 950 of the 2000. With Sun that makes 4 of 5, so the reward stays
    // locked until the money pack is recorded.
    for (size_t i : {1, 2, 3}) ASSERT_TRUE(Buy(i));
    EXPECT_EQ(TileBackLedger::RewardOf(player, Page()), State::Locked);
    player.iapTileAssetsBought[Kavro::IAPTileAsset::Rainbow] = true;
    EXPECT_EQ(TileBackLedger::RewardOf(player, Page()), State::Available);
    // Returns true only for the call that changes the state, so a repeated claim can be told from
    // the first.
    EXPECT_TRUE(TileBackLedger::MarkRewardClaimed(player, Page()));
    EXPECT_FALSE(TileBackLedger::MarkRewardClaimed(player, Page()));
    EXPECT_EQ(TileBackLedger::RewardOf(player, Page()), State::Claimed);
}

// Checks the equipped ID against both the catalog and ownership when it is read. An ID that fails
// either check gives an empty result and a warning that names it.
TEST_F(TileBackLedgerTest, AnEquippedBackThatIsGoneOrNotOwnedFallsBackToTheDefault) {
    const struct {
        const char* id;
        bool shown;
    } cases[] = {{"WeatherSun", true},       // owned from the start
                 {"WeatherTornado", false},  // no longer in the asset
                 {"WeatherWind", false},     // never bought
                 {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        testing_support::LogCapture log;
        // Written straight into the record, without Equip, to stand for an ID that was stored
        // earlier and no longer holds.
        player.currentEquippedTileID = c.id;
        const auto found = TileBackLedger::EquippedBack(player, catalog);
        EXPECT_EQ(bool(found), c.shown);
        // The empty ID is left out because every message contains an empty string, so Warned would
        // prove nothing.
        if (!c.shown && *c.id) {
            EXPECT_TRUE(Warned(log, c.id));
        }
    }
}

// Four collections go in and two come out: the repeated Candy and the unknown Pirates are dropped,
// while Chivalry is kept although it has no backs. Of Candy's five backs three remain, as the
// second Twice and the one without a name are dropped.
TEST(CollectionCatalogTest, BadContentIsLoggedAndMadeSafe) {
    testing_support::LogCapture log;
    CollectionCatalog catalog;
    catalog.Read(engine::JsonAsset::Parse(R"({"collections": [
        {"collectionType": "Candy", "collectionTileItems": [
            {"tileAsset": "Free", "buyWithGold": true, "goldAmt": 0},
            {"tileAsset": "Minus", "buyWithGold": true, "goldAmt": -5},
            {"tileAsset": "Twice", "buyWithGold": true, "goldAmt": 100},
            {"tileAsset": "Twice", "buyWithGold": true, "goldAmt": 1},
            {"tileAsset": ""}]},
        {"collectionType": "Candy", "collectionTileItems": []},
        {"collectionType": "Chivalry", "collectionTileItems": []},
        {"collectionType": "Pirates"}],
      "packProducts": [{"pack": "Parrot", "productId": "parrot.pack"},
                       {"pack": "Rome", "productId": ""}]})",
                                          "bad.json"));
    // The sizes are asserted before anything is indexed, since a wrong count would make the reads
    // below run past the end.
    ASSERT_EQ(catalog.packs.size(), 2u);
    const auto& items = catalog.packs[0].collectionTileItems;
    ASSERT_EQ(items.size(), 3u);
    // A back with no price is not given away: it waits as coming soon.
    for (size_t i : {0, 1}) {
        EXPECT_FALSE(items[i].buyWithGold);
        EXPECT_TRUE(items[i].isComingSoon);
    }
    // The first entry of a repeated back wins, so the price is 100 and not 1.
    EXPECT_EQ(items[2].goldAmt, 100);
    // The empty page shows 0/0 and offers no reward.
    PlayerSecret player;
    EXPECT_EQ(TileBackLedger::CountProgress(player, catalog.packs[1]).Text(), "0/0");
    // With a total of 0 there is nothing to divide by, and the bar must read empty.
    EXPECT_FLOAT_EQ(TileBackLedger::CountProgress(player, catalog.packs[1]).Fill(), 0.0f);
    // Each bad entry needs a warning of its own that names the culprit, so that whoever edits the
    // asset can find it.
    for (const char* what : {"\"Free\" has a gold price of 0", "-5", "second tile back",
                             "a second collection", "has no tile backs", "Pirates",
                             "\"parrot.pack\" for the pack \"Parrot\"", "for the pack \"Rome\""})
        EXPECT_TRUE(Warned(log, what)) << what;
    EXPECT_TRUE(catalog.packProducts.empty());
    EXPECT_EQ(catalog.collectionPacksDefault.size(), 2u);
}

// Reads the real asset instead of inline JSON, so an edit to the collections or the store products
// can fail it with no change in code.
TEST(CollectionCatalogTest, TheShippedCollectionsAreComplete) {
    testing_support::LogCapture log;
    const auto catalog = CollectionCatalog::Load("TileBackCollections");
    // Loading must be silent: a fault that the catalog would log and work around still fails here.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    int backs = 0;
    for (const auto& pack : catalog->packs) {
        // Hidden pages skip the checks on size, reward and price and are not counted in backs. The
        // store check further down does include them.
        if (pack.isHidden) continue;
        SCOPED_TRACE(std::string(Kavro::CollectionTypeName(pack.collectionType)));
        EXPECT_GE(pack.collectionTileItems.size(), 6u);
        EXPECT_LE(pack.collectionTileItems.size(), 9u);
        EXPECT_FALSE(pack.listDataReward.empty());
        // Gold prices must rise strictly through a page. Starting from 0 also makes the first
        // price positive. Backs not sold for gold are passed over and do not reset the comparison.
        int previous = 0;
        for (const auto& item : pack.collectionTileItems) {
            if (!item.buyWithGold) continue;
            EXPECT_GT(item.goldAmt, previous) << item.tileAsset;
            previous = item.goldAmt;
        }
        backs += int(pack.collectionTileItems.size());
    }
    EXPECT_GE(backs, 45);
    // Every pack a back is sold in has a store product, and that product pays the pack.
    const Kavro::ProductCatalog products = Kavro::ProductCatalog::Load();
    for (const auto& pack : catalog->packs)
        for (const auto& item : pack.collectionTileItems) {
            if (!item.buyIAP) continue;
            // Goes full circle: the back's pack gives a product ID, the ID finds the product, and
            // a payout subtype of that product must lead back to the same pack.
            const Kavro::ProductCatalogItem* product =
                products.Find(catalog->ProductOf(item.IAPTileAsset));
            ASSERT_NE(product, nullptr) << item.tileAsset;
            bool pays = false;
            // One matching payout is enough, so a product may pay other things as well.
            for (const auto& payout : product->payouts)
                pays |= Kavro::IapUtilities::TileBackOfSubtype(payout.subtype) == item.IAPTileAsset;
            EXPECT_TRUE(pays) << product->id;
        }
}

}  // namespace
