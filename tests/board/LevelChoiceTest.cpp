// Which template a level number builds, and the miss allowance by level.
#include <gtest/gtest.h>

#include "board/ListLevelConfig.h"
#include "generation/ConsencutiveRandomConfig.h"
#include "platform/app/Random.h"
#include "support/LogCapture.h"

namespace {

// Empty levels are enough, since the index depends on the level number and the list's length.
Kavro::ListLevelConfig ListOf(int count) {
    Kavro::ListLevelConfig list;
    for (int i = 0; i < count; ++i) list.Add(std::make_shared<Kavro::LevelData>(), nullptr);
    return list;
}

TEST(LevelChoiceTest, TemplatesByLevelAndPastTheList) {
    const Kavro::ListLevelConfig list = ListOf(20);
    struct Case {
        int level, index;
    };
    // Level n uses index n - 1, and numbers below 1 stay at index 0. INT32_MIN guards the
    // subtraction, which would overflow if it came before the lower bound.
    for (const Case c :
         {Case{INT32_MIN, 0}, Case{-3, 0}, Case{0, 0}, Case{1, 0}, Case{7, 6}, Case{20, 19}})
        EXPECT_EQ(list.GetLevelIndex(c.level), c.index) << c.level;
    // Past a list of 20, the index is drawn from 10 to 18; the last template, 19, is not among
    // them.
    for (int level : {21, 22, 57, 100, 1000}) {
        const int first = list.GetLevelIndex(level);
        EXPECT_GE(first, 10) << level;
        EXPECT_LE(first, 18) << level;
        // The same level always replays the same template, and the draws after it repeat.
        const float drawAfter = engine::Random::value();
        // Moves the generator to another state, so the equal results below can only come from
        // GetLevelIndex seeding it by level. The index check must run first, because its call does
        // that seeding.
        engine::Random::InitState(99);
        EXPECT_EQ(list.GetLevelIndex(level), first) << level;
        EXPECT_EQ(engine::Random::value(), drawAfter) << level;
    }
    // With 11 templates, 10 is the only index from 10 up.
    EXPECT_EQ(ListOf(11).GetLevelIndex(50), 10);
    testing_support::LogCapture log;
    EXPECT_EQ(ListOf(5).GetLevelIndex(50), 4) << "too few templates: the last, with an error";
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(ListOf(0).GetLevelData(1), nullptr);
}

TEST(LevelChoiceTest, MissAllowanceByRangeThenByCycle) {
    Kavro::ConsencutiveRandomConfig c;
    // Each range is first level, last level, allowance, with both ends included.
    c.listDefaultData = {{0, 10, 3}, {11, 99, 2}};
    // From level 100 the entry is (level - 100) mod 3, so 104 gives entry 1. A true flag there
    // blocks doubles, which comes back as canSame false.
    c.listDefineData = {{0, 4, false}, {1, 1, true}, {2, 0, false}};
    struct Case {
        int level, max;
        bool canSame;
    };
    const Case cases[] = {{1, 3, true},   {10, 3, true},  {11, 2, true},
                          {99, 2, true},  {100, 4, true}, {101, 1, false},
                          {102, 0, true}, {103, 4, true}, {104, 1, false}};
    for (const Case& k : cases) {
        // Starts at the opposite of the expected value, so a call that leaves it unwritten fails.
        bool canSame = !k.canSame;
        EXPECT_EQ(c.GetMaxRandomValue(k.level, canSame), k.max) << k.level;
        EXPECT_EQ(canSame, k.canSame) << k.level;
    }
    // A level below 100 outside every range wraps into the cycle instead of reading before it.
    c.listDefaultData.clear();
    testing_support::LogCapture log;
    bool canSame = false;
    EXPECT_EQ(c.GetMaxRandomValue(98, canSame), 1);  // (98 - 100) mod 3 = -2 -> 1
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    c.listDefineData.clear();
    // With both lists empty the allowance is 0 and one error is logged.
    EXPECT_EQ(c.GetMaxRandomValue(150, canSame), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

}  // namespace
