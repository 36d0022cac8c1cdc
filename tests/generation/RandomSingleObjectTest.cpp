// No-repeat dealing: every item once before any repeats, distinct lists, the least-used
// scheme, misuse messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "generation/RandomSingleObject.h"
#include "platform/app/Random.h"
#include "platform/math/Vector3.h"
#include "support/LogCapture.h"

namespace {

// Checks dealing from a bag that is used up before it refills, for a character, a vector and a
// pointer, then finer cases on int. The bags sit behind static calls, separately for each element
// type, and outlive a test, so the fixture seeds the generator and frees them before the body and
// again after it. Items supplies three distinct values per type, so a count of exactly one proves
// there was no repeat.
template <typename T>
class RandomSingleObjectTest : public ::testing::Test {
protected:
    RandomSingleObjectTest() {
        engine::Random::InitState(2024);
        Kavro::RandomSingleObject<T>::FreeDictionary();
    }
    ~RandomSingleObjectTest() override { Kavro::RandomSingleObject<T>::FreeDictionary(); }
};

// Has no general body: a type added to ElementTypes needs its own specialisation, or the program
// fails to link.
template <typename T>
std::vector<T> Items();
template <>
std::vector<char> Items() {
    return {'a', 'b', 'c'};
}
template <>
std::vector<engine::Vector3> Items() {
    return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
}
int g_Objects[3];
template <>
std::vector<int*> Items() {
    return {&g_Objects[0], &g_Objects[1], &g_Objects[2]};
}

using ElementTypes = ::testing::Types<char, engine::Vector3, int*>;
TYPED_TEST_SUITE(RandomSingleObjectTest, ElementTypes);

// CheckIsLastObjInPool turns true once nothing is left to deal, not while one item remains: three
// draws from three items give true, and the next round's first draw refills the bag.
TYPED_TEST(RandomSingleObjectTest, DealsEveryItemOnceThenStartsOver) {
    using Deal = Kavro::RandomSingleObject<TypeParam>;
    std::vector<TypeParam> list = Items<TypeParam>();
    for (int round = 0; round < 4; ++round) {
        std::vector<TypeParam> dealt;
        for (int i = 0; i < 3; ++i) dealt.push_back(Deal::GetRandomSingle(list));
        EXPECT_TRUE(Deal::CheckIsLastObjInPool(list));
        for (const TypeParam& item : list)
            EXPECT_EQ(std::count(dealt.begin(), dealt.end(), item), 1) << "round " << round;
    }
    // The deal works on a private copy: changing the caller's list changes nothing.
    list.push_back(list.front());
    Deal::GetRandomSingle(list);
    EXPECT_FALSE(Deal::CheckIsLastObjInPool(list));
}

TYPED_TEST(RandomSingleObjectTest, GetRandomListHasNoDuplicates) {
    using Deal = Kavro::RandomSingleObject<TypeParam>;
    const std::vector<TypeParam> list = Items<TypeParam>();
    // With count 2, the first deal leaves one item, so the second has to cross a refill without
    // repeating it.
    for (int count : {1, 2, 3}) {
        for (int round = 0; round < 10; ++round) {
            const std::vector<TypeParam> got = Deal::GetRandomList(count, list);
            ASSERT_EQ(got.size(), static_cast<size_t>(count));
            for (const TypeParam& item : got)
                EXPECT_EQ(std::count(got.begin(), got.end(), item), 1);
        }
        // Drops the part-used bag, so the next count starts from a full one.
        Deal::Remove(list);
    }
}

using IntDeal = Kavro::RandomSingleObject<int>;

class RandomSingleIntTest : public RandomSingleObjectTest<int> {};

TEST_F(RandomSingleIntTest, BagStartsOverMidListAfterItEmpties) {
    const std::vector<int> list{1, 2, 3, 4, 5};
    IntDeal::GetRandomSingle(list);
    IntDeal::GetRandomSingle(list);
    IntDeal::GetRandomSingle(list);
    // Two left in the bag: a deal of four empties it after two, refills, and still gives
    // four distinct items.
    const std::vector<int> got = IntDeal::GetRandomList(4, list);
    EXPECT_EQ(std::set<int>(got.begin(), got.end()).size(), 4u);
    EXPECT_FALSE(IntDeal::CheckIsLastObjInPool(list));
}

// Counts are compared only after a full cycle of four: after 8 draws each item stands at 2.
TEST_F(RandomSingleIntTest, LeastUsedDealsEvenly) {
    const std::vector<int> list{1, 2, 3, 4};
    std::map<int, int> counts;
    for (int i = 0; i < 4 * 25; ++i) {
        ++counts[IntDeal::GetRandom(list)];
        if ((i + 1) % 4 != 0) continue;
        for (int item : list) EXPECT_EQ(counts[item], (i + 1) / 4) << "after " << i + 1;
    }
    IntDeal::ManuaRefesh(list);
    EXPECT_EQ(counts.size(), 4u);
}

TEST_F(RandomSingleIntTest, ExceptionPicksOnlyTheRest) {
    const std::vector<int> list{1, 2, 3, 4};
    for (int i = 0; i < 50; ++i) {
        const int pick = IntDeal::GetRandomException({1, 3}, list);
        EXPECT_TRUE(pick == 2 || pick == 4);
    }
    // With every item excluded the result is the default int, 0, which isn't in the list and so
    // can't be mistaken for a pick.
    EXPECT_EQ(IntDeal::GetRandomException(list, list), 0);
}

TEST_F(RandomSingleIntTest, MisuseIsLoggedAndHarmless) {
    testing_support::LogCapture log;
    const std::vector<int> list{1, 2, 3};
    // The fixture has just freed the bags, so these two calls name a list that has none yet.
    IntDeal::RemoveInTemp(list, 2);
    IntDeal::AddObjectToTemp(list, 2);
    EXPECT_TRUE(log.Contains("khong co list nay trong danh sach quan ly", engine::LogType::Error));
    EXPECT_TRUE(log.Contains("list not remain", engine::LogType::Error));
    EXPECT_EQ(IntDeal::GetRandomList(5, list).size(), 3u) << "a count above the size is cut";
    EXPECT_EQ(IntDeal::GetRandomSingle(std::vector<int>{}), 0);

    // Items put back are dealt again before the bag empties.
    IntDeal::Remove(list);
    // One draw leaves two items and putting it back makes three, so the loop below deals three.
    const int first = IntDeal::GetRandomSingle(list);
    IntDeal::AddObjectToTempList(first, list);
    std::vector<int> rest;
    while (!IntDeal::CheckIsLastObjInPool(list)) rest.push_back(IntDeal::GetRandomSingle(list));
    EXPECT_EQ(rest.size(), 3u);
    EXPECT_EQ(std::count(rest.begin(), rest.end(), first), 1);
}

}  // namespace
