// The price text, currency subtypes, quantity truncation, analytics names and the no-ads end.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/PlayerSecret.h"
#include "platform/time/DateTime.h"
#include "shop/IapUtilities.h"

namespace {

using Kavro::CurrencyType;
using Kavro::IapUtilities;

// The table pins the rules a buyer sees: thousands are split by commas, a fraction that is kept
// has two digits (1234.5 gives "1,234.50") and whole prices have none. A small fraction is
// dropped, so 2.05 reads "2", while negative and NaN prices give "0".
TEST(IapUtilitiesTest, PriceFormat) {
    const struct {
        double price;
        const char* text;
    } cases[] = {
        {1.99, "1.99"}, {1234.5, "1,234.50"}, {0.5, "0.50"},    {10, "10"},
        {2.05, "2"},    {0.99, "0.99"},       {19.99, "19.99"}, {1234567.89, "1,234,567.89"},
        {999, "999"},   {1000, "1,000"},      {-3, "0"},        {std::nan(""), "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(IapUtilities::GetStringFormat(c.price), c.text) << c.price;
}

TEST(IapUtilitiesTest, CurrencySubtypesIgnoreCase) {
    // "gold" and "coins" both give Gold, so a subtype can't be recovered from its currency type.
    const struct {
        const char* subtype;
        CurrencyType type;
    } cases[] = {{"timenoads", CurrencyType::TimeNoAds}, {"TimeNoAds", CurrencyType::TimeNoAds},
                 {"BONUSTILE", CurrencyType::BonusTile}, {"goldenTile", CurrencyType::GoldenTile},
                 {"Undo", CurrencyType::Undo},           {"gold", CurrencyType::Gold},
                 {"coins", CurrencyType::Gold}};
    for (const auto& c : cases)
        EXPECT_EQ(IapUtilities::ConvertCurrencyType(c.subtype), c.type) << c.subtype;
    // Tile-back subtypes are compared as written.
    EXPECT_EQ(IapUtilities::TileBackOfSubtype("romeTileBack"), Kavro::IAPTileAsset::Rome);
    // The subtype and the enumerator differ in name here: "star" stands for Captain, so neither
    // can be derived from the other.
    EXPECT_EQ(IapUtilities::TileBackOfSubtype("starTileBack"), Kavro::IAPTileAsset::Captain);
    EXPECT_FALSE(IapUtilities::TileBackOfSubtype("RomeTileBack"));
}

TEST(IapUtilitiesTest, QuantitiesTruncateInsideInt32) {
    // The fraction is cut, not rounded: 500.9 pays 500, not 501.
    EXPECT_EQ(IapUtilities::TruncateQuantity(500.9), 500);
    EXPECT_EQ(IapUtilities::TruncateQuantity(0.4), 0);
    // Casting a double outside the target's range is undefined in C++, so 1e30 has to be capped
    // before the cast.
    EXPECT_EQ(IapUtilities::TruncateQuantity(1e30), std::numeric_limits<int32_t>::max());
    // NaN compares false with both limits, so range checks alone need not catch it; it must come
    // out as 0.
    EXPECT_EQ(IapUtilities::TruncateQuantity(std::nan("")), 0);
}

TEST(IapUtilitiesTest, AnalyticsNames) {
    EXPECT_EQ(IapUtilities::CustomIapAdjustName("city.pack.01"), "rome_pack");
    EXPECT_EQ(IapUtilities::CustomIapAdjustName("city.pack.02"), "new_york_pack");
    EXPECT_EQ(IapUtilities::CustomIapAdjustName("starter.package"), "starter_pack");
    // The mega and chrono names end in "_pack", the gold one below does not.
    EXPECT_EQ(IapUtilities::CustomIapAdjustName("com.domino.velmora.mega.1"), "iap_mega_1_pack");
    EXPECT_EQ(IapUtilities::CustomIapAdjustName("com.domino.velmora.chrono.5"),
              "iap_chrono_5_pack");
    EXPECT_EQ(IapUtilities::CustomIapAdjustName("com.domino.velmora.gold.1"), "iap_gold_1");
}

TEST(IapUtilitiesTest, HugeNoAdsGrantEndsAtTheLastDate) {
    const int64_t now = engine::DateTime::FromCivil(2026, 1, 5).Ticks();
    // The second argument counts minutes: 60 of them add 3,600 seconds' worth of ticks.
    EXPECT_EQ(Kavro::PlayerSecret::NoAdsEndTicks(now, 60),
              now + 60LL * 60 * engine::DateTime::TicksPerSecond);
    const int64_t end =
        Kavro::PlayerSecret::NoAdsEndTicks(now, std::numeric_limits<int32_t>::max());
    EXPECT_GT(end, now);
    // 2,147,483,647 minutes at about 525,960 a year is roughly 4,083 years, and 2026 + 4083 =
    // 6109. In seconds that is about 129 billion, so the sum needs 64 bits.
    EXPECT_EQ(engine::DateTime(end).Year(), 6109);  // still a date: about 4083 years on
    // Near the end of time the sum would pass the last date: it stops there.
    const int64_t late = engine::DateTime::FromCivil(9999, 12, 1).Ticks();
    const int64_t lastEnd =
        Kavro::PlayerSecret::NoAdsEndTicks(late, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(engine::DateTime(lastEnd).Year(), 9999);
    EXPECT_GE(lastEnd, late);
    // A negative length counts as none: the end stays at now instead of moving into the past.
    EXPECT_EQ(Kavro::PlayerSecret::NoAdsEndTicks(now, -5), now);
}

}  // namespace
