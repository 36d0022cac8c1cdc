// The random tools: ranges, seeded draws, weighted choice in proportion, filtered samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "generation/RandomHelper.h"
#include "generation/RandomPro.h"
#include "generation/RandomUtils.h"
#include "platform/app/Random.h"
#include "platform/physics/BoxCollider.h"
#include "support/TestScene.h"

namespace {

using Kavro::RandomHelper;
using Kavro::RandomPro;
using Kavro::RandomUtils;

// Exercises the random tools, RandomHelper and RandomUtils through static calls and RandomPro as
// an object with its own seed. Results are judged by the set of values seen, by shares over many
// draws or by repeating a seed, so large draw counts keep chance out of the verdict. Empty or null
// input is tried beside the normal cases and must give a default result. The last test needs a
// scene, because a collider sits on a game object.
TEST(RandomToolsTest, IntegerRangesIncludeOrExcludeTheMaximum) {
    RandomPro rng(7);
    std::set<int> fromTo, range;
    // 2000 draws make it practically certain that each possible value turns up, so a set without 6
    // means the maximum is excluded, not missed by chance.
    for (int i = 0; i < 2000; ++i) {
        fromTo.insert(rng.RangeFromTo(1, 6));
        range.insert(rng.Range(1, 6));
    }
    EXPECT_EQ(fromTo, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(range, (std::set<int>{1, 2, 3, 4, 5}));
    for (int i = 0; i < 1000; ++i) {
        const float f = rng.Range(2.0f, 3.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LT(f, 3.0f);
        const engine::Vector3 p = rng.InsideUnitSphere();
        EXPECT_TRUE(p.x >= -1 && p.x < 1 && p.y >= -1 && p.y < 1 && p.z >= -1 && p.z < 1);
    }
}

TEST(RandomToolsTest, WeightedChoiceFollowsTheWeights) {
    struct Case {
        std::vector<float> weights;
        std::vector<double> share;  // expected share of each index
    };
    // All-zero weights fall back to index 0. For {2, 0, 2, 4} the sum is 8, so the shares are 2/8,
    // 0, 2/8 and 4/8. Over 40000 draws the standard deviation of a 0.5 share is 0.0025, a quarter
    // of the 0.01 tolerance.
    const Case cases[] = {
        {{0, 0, 5}, {0, 0, 1}},
        {{0, 0}, {1, 0}},
        {{}, {}},
        {{1, 3}, {0.25, 0.75}},
        {{2, 0, 2, 4}, {0.25, 0, 0.25, 0.5}},
    };
    const int draws = 40000;
    for (const Case& c : cases) {
        engine::Random::InitState(1234);
        RandomPro pro(99);
        // The empty case still returns an index that gets counted, so it needs one slot, and that
        // index has to be 0.
        std::vector<int> utilsCount(std::max<size_t>(c.weights.size(), 1)), proCount(utilsCount);
        for (int i = 0; i < draws; ++i) {
            ++utilsCount[static_cast<size_t>(RandomUtils::WeightRandom(c.weights))];
            ++proCount[static_cast<size_t>(pro.WeightRandom(c.weights))];
        }
        for (size_t i = 0; i < c.share.size(); ++i) {
            EXPECT_NEAR(utilsCount[i] / double(draws), c.share[i], 0.01) << "index " << i;
            EXPECT_NEAR(proCount[i] / double(draws), c.share[i], 0.01) << "index " << i;
            // The tolerance alone would let 400 of the 40000 draws land on a zero weight, so these
            // are held to none.
            if (c.share[i] == 0) {
                EXPECT_EQ(utilsCount[i] + proCount[i], 0) << "zero weight chosen";
            }
        }
    }
}

TEST(RandomToolsTest, WeightedMapReturnsThePairOfTheChosenValue) {
    RandomPro pro(3);
    const std::map<std::string, int> weights{{"coin", 0}, {"gem", 5}, {"tile", 0}};
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(pro.WeightRandom(weights), (std::pair<std::string, int>{"gem", 5}));
    EXPECT_EQ(pro.WeightRandom(std::map<std::string, int>{}).first, "");
}

TEST(RandomToolsTest, SeedsRepeatAndLeaveTheSharedSequenceAlone) {
    engine::Random::InitState(42);
    const uint32_t expectedNext = [] {
        engine::Random::InitState(42);
        return engine::Random::NextUInt();
    }();
    // Computing expectedNext used up one value, so the sequence is rewound. If a seeded call below
    // drew from it or left it reseeded, NextUInt would give another value.
    engine::Random::InitState(42);
    const int a = RandomHelper::RangeWithSeed(5, 0, 1000000);
    const int b = RandomHelper::RangeWithSeed(5, 0, 1000000);
    const float fa = RandomHelper::RangeWithSeed(5, 0.0f, 1.0f);
    EXPECT_EQ(a, b);
    EXPECT_EQ(fa, RandomHelper::RangeWithSeed(5, 0.0f, 1.0f));
    EXPECT_EQ(engine::Random::NextUInt(), expectedNext);

    const std::vector<int> list{10, 20, 30, 40, 50, 60, 70};
    const int first = RandomUtils::SampleWithSeed(list, 77);
    EXPECT_EQ(RandomUtils::SampleWithSeed(list, 77), first);
    EXPECT_EQ(RandomPro(8).Sample(list), RandomPro(8).Sample(list));
    EXPECT_EQ(RandomUtils::Sample(std::vector<int>{}), 0);
}

TEST(RandomToolsTest, ShuffleKeepsTheItemsAndMovesThem) {
    std::vector<int> list(20);
    for (int i = 0; i < 20; ++i) list[static_cast<size_t>(i)] = i;
    std::vector<int> shuffled = list;
    RandomUtils::Shuffle(shuffled);
    // An unchanged order has odds of 1 in 20!, and the sorted comparison below shows that nothing
    // was lost or doubled.
    EXPECT_NE(shuffled, list);
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, list);
    std::vector<int> one{5};
    RandomPro(1).Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(RandomToolsTest, SampleWhereFindsThePassingOnesOrNone) {
    RandomPro pro(11);
    const std::vector<int> list{1, 2, 3, 4, 5, 6};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const auto even = pro.SampleWhere<int>(list, [](const int& v) { return v % 2 == 0; });
        ASSERT_TRUE(even.has_value());
        seen.insert(*even);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 4, 6}));
    // No match gives an empty optional, so a caller can tell it from an item that equals the
    // default value.
    EXPECT_FALSE(pro.SampleWhere<int>(list, [](const int& v) { return v > 6; }).has_value());
    EXPECT_FALSE(pro.SampleWhere<int>({}, [](const int&) { return true; }).has_value());
}

class RandomPointTest : public testing_support::SceneTest {};

TEST_F(RandomPointTest, PointsStayInTheirBoxes) {
    // Minimum and maximum z are both 3, so the box is flat and each point has to land exactly on
    // that plane.
    const engine::Bounds box = engine::Bounds::FromMinMax({-1, 2, 3}, {1, 4, 3});
    auto* go = scene.CreateGameObject("box");
    go->transform()->set_position({10, 0, 0});
    go->transform()->set_localScale({2, 2, 2});
    auto* collider = go->AddComponent<engine::BoxCollider>();
    // The scale doubles offset and size: (10, 0, 0) + 2 * (0, 1, 0) = (10, 2, 0), with edges of 2
    // * 1 = 2. The check adds 0.0001 for rounding.
    collider->set_center({0, 1, 0});
    collider->set_size({1, 1, 1});
    for (int i = 0; i < 500; ++i) {
        const engine::Vector3 p = RandomHelper::RandomPointInBounds(box);
        EXPECT_TRUE(box.Contains(p));
        const engine::Vector3 q = RandomHelper::GetRandomPointInsideCollider(collider);
        // World box: centre (10, 2, 0), size 2.
        EXPECT_TRUE(engine::Bounds({10, 2, 0}, {2.0001f, 2.0001f, 2.0001f}).Contains(q));
    }
    EXPECT_EQ(RandomHelper::GetRandomPointInsideCollider(nullptr), engine::Vector3());
}

}  // namespace
