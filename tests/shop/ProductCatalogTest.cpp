// The shipped catalogue and what a broken entry does.
#include <gtest/gtest.h>

#include "shop/IapUtilities.h"
#include "shop/ProductCatalog.h"
#include "support/LogCapture.h"

namespace {

using Kavro::PayoutType;
using Kavro::ProductCatalog;

TEST(ProductCatalogTest, ShippedCatalogueHoldsEveryNamedProduct) {
    // Load without a name reads the shipped catalogue. The ids below are written out by hand, so
    // renaming or removing one there fails here.
    const ProductCatalog catalog = ProductCatalog::Load();
    for (const char* id :
         {"city.pack.01", "city.pack.02", "starter.package", "com.tovaline.free.ads.bundle",
          "staticTest", "com.kavro.test.product", "com.domino.velmora.noads",
          "com.domino.velmora.discount.bundle", "com.domino.velmora.tileback.star",
          "com.domino.velmora.tileback.rainbow", "com.domino.velmora.tileback.rome",
          "com.domino.velmora.tileback.us"})
        EXPECT_NE(catalog.Find(id), nullptr) << id;
    // Each city pack owns its city's tile backs.
    auto owns = [&](const char* id, const char* subtype) {
        // Type and subtype must sit on the same payout; the subtype is compared with its exact
        // case.
        for (const auto& p : catalog.Find(id)->payouts)
            if (p.type == PayoutType::Other && p.subtype == subtype) return true;
        return false;
    };
    EXPECT_TRUE(owns("city.pack.01", "romeTileBack"));
    EXPECT_TRUE(owns("city.pack.02", "usTileBack"));
    // A lower bound, so adding products to the catalogue doesn't break the test.
    EXPECT_GE(catalog.items().size(), 20u);
}

TEST(ProductCatalogTest, BrokenEntriesAreDroppedWithAWarning) {
    // The capture has to exist before Parse runs, since the warnings are logged during parsing.
    testing_support::LogCapture log;
    // Ten entries go in, nearly all with one fault apiece, and each is judged by itself: a bad one
    // doesn't stop those after it. Only the first "ok" and "half" come out, in their original
    // order.
    const ProductCatalog catalog = ProductCatalog::Parse(R"({"version":1,"products":[
      {"id":"ok","type":"Consumable","googlePrice":1.99,
       "payouts":[{"type":"Currency","subtype":"gold","quantity":500}]},
      {"id":"ok","type":"Consumable","payouts":[]},
      {"id":"","type":"Consumable","payouts":[]},
      {"id":"badtype","type":"Gift","payouts":[]},
      {"id":"badpayout","type":"Consumable","payouts":[{"type":"Bonus","subtype":"gold","quantity":1}]},
      {"id":"badother","type":"Consumable","payouts":[{"type":"Other","subtype":"moreads","quantity":1}]},
      {"id":"badcurrency","type":"Consumable","payouts":[{"type":"Currency","subtype":"gems","quantity":1}]},
      {"id":"negative","type":"Consumable","payouts":[{"type":"Currency","subtype":"gold","quantity":-5}]},
      {"id":"text","type":"Consumable","payouts":[{"type":"Currency","subtype":"gold","quantity":"lots"}]},
      {"id":"half","type":"Consumable","payouts":[{"type":"Currency","subtype":"Undo","quantity":2.5}]}
    ]})",
                                                         "test.json");
    // An ASSERT, because the lines below index both items.
    ASSERT_EQ(catalog.items().size(), 2u);
    EXPECT_EQ(catalog.items()[0].id, "ok");
    // The 500 shows that the first "ok" was kept and its duplicate, which has no payouts, was
    // dropped.
    EXPECT_EQ(catalog.items()[0].payouts[0].quantity, 500);
    EXPECT_EQ(catalog.items()[1].id, "half");  // kept, with a warning; pays 2
    // The catalogue still holds 2.5; the cut to 2 happens when the quantity is converted.
    EXPECT_EQ(Kavro::IapUtilities::TruncateQuantity(catalog.items()[1].payouts[0].quantity), 2);
    // No phrase here is particular to "badpayout"; that it was dropped shows in the count of two
    // above.
    for (const char* why :
         {"duplicate id", "no id", "unknown type", "unknown Other subtype",
          "unknown Currency subtype", "quantity must be 0 or more", "not a number", "not whole"})
        EXPECT_TRUE(log.Mentions(why)) << why;
    // One bad payout drops the whole product, not just that payout.
    EXPECT_EQ(catalog.Find("negative"), nullptr);
}

TEST(ProductCatalogTest, MissingFileGivesAnEmptyCatalogue) {
    testing_support::LogCapture log;
    // A failed load must return a usable object: no items, and lookups that answer null.
    const ProductCatalog catalog = ProductCatalog::Load("NoSuchCatalogue");
    EXPECT_TRUE(catalog.items().empty());
    EXPECT_EQ(catalog.Find("city.pack.01"), nullptr);
}

}  // namespace
