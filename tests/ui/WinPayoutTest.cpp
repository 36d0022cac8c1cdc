// The win reward's arithmetic: base coins, multiplied payouts with ties to even, wheel labels.
#include <gtest/gtest.h>

#include <cfenv>

#include "ui/WinPayout.h"

namespace {

using Kavro::WinPayout;

TEST(WinPayoutTest, PayoutTable) {
    struct Case {
        int reward, perTile, tilesLeft;
        float multiplier;
        int paid;
    };
    const Case cases[] = {
        {20, 2, 5, 1.0f, 30},   // declined: the offer once
        {20, 2, 5, 2.5f, 75},   // a 2.5 segment after the ad
        {20, 2, 5, 5.0f, 150},  //
        {20, 2, 0, 3.0f, 60},   // nothing left in the deck
        {1, 0, 0, 2.5f, 2},     // 2.5 rounds to the even 2
        {7, 0, 0, 0.5f, 4},     // 3.5 rounds to the even 4
        {9, 0, 0, 2.5f, 22},    // 22.5 rounds to 22
        {10, 1, 1, 2.5f, 28},   // 27.5 rounds to 28
        {20, 2, 5, 0.0f, 0},    // the wheel has not selected anything yet
        {20, 2, -3, 1.0f, 20},  // a negative deck count adds nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reward << "+" << c.perTile << "x" << c.tilesLeft
                                        << " times " << c.multiplier);
        const int offer = WinPayout::EndLevelGold(c.reward, c.perTile, c.tilesLeft);
        EXPECT_EQ(WinPayout::FinalCoinBonus(c.multiplier, offer), c.paid);
    }
}

TEST(WinPayoutTest, TiesGoToEvenWhateverTheRoundingModeWasLeftAt) {
    std::fesetround(FE_UPWARD);
    EXPECT_EQ(WinPayout::FinalCoinBonus(2.5f, 1), 2);
    EXPECT_EQ(std::fegetround(), FE_UPWARD) << "the caller's mode is restored";
    std::fesetround(FE_TONEAREST);
}

TEST(WinPayoutTest, WheelLabelsMatchTheirValues) {
    EXPECT_EQ(WinPayout::WheelLabel(2.0f), "x2");
    EXPECT_EQ(WinPayout::WheelLabel(2.5f), "x2.5");
    EXPECT_EQ(WinPayout::WheelLabel(10.0f), "x10");
    const auto& values = WinPayout::WheelValues();
    ASSERT_FALSE(values.empty());
    bool hasHalf = false;
    for (float v : values) {
        EXPECT_GE(v, 2.0f) << "every segment beats declining";
        hasHalf = hasHalf || v == 2.5f;
    }
    EXPECT_TRUE(hasHalf);
}

}  // namespace
