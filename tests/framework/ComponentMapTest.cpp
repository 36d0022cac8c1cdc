// The component map and its pool: recycling, cached id lists, caller errors.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/ComponentMap.h"

namespace {

// Exercises ComponentMap with a small struct whose one field shows whether contents survive reuse.
// Removed components go to a pool and AddNew takes from it, so the tests compare addresses to see
// recycling. Id lists come back in ascending order.
struct Health {
    int points = 0;
};

TEST(ComponentMapTest, RemovedComponentIsRecycledWithItsContents) {
    Kavro::ComponentMap<Health> map;
    Health& first = map.AddNew(1);
    first.points = 42;
    map.AddNew(2);
    map.Remove(1);
    EXPECT_FALSE(map.IsContain(1));
    Health& reused = map.AddNew(3);
    EXPECT_EQ(&reused, &first);
    // The 42 from id 1 is still there, so a caller must set every field after AddNew.
    EXPECT_EQ(reused.points, 42) << "no reset on recycling";
    map.Remove(99);  // absent: ignored
    EXPECT_EQ(map.size(), 2u);
}

TEST(ComponentMapTest, IdCachesStayUntilTheNextChange) {
    Kavro::ComponentMap<Health> map;
    map.AddNew(5);
    map.AddNew(2);
    const std::vector<int>* first = &map.GetArrayObjID();
    EXPECT_EQ(*first, (std::vector<int>{2, 5}));
    EXPECT_EQ(&map.GetArrayObjID(), first);
    map.AddNew(9);
    EXPECT_EQ(map.GetArrayObjID(), (std::vector<int>{2, 5, 9}));
    // The list and the array are both read after each change, so a change has to refresh both.
    EXPECT_EQ(map.GetListObjID(), (std::vector<int>{2, 5, 9}));
    map.Remove(5);
    EXPECT_EQ(map.GetListObjID(), (std::vector<int>{2, 9}));
    EXPECT_EQ(map.GetArrayObjID(), (std::vector<int>{2, 9}));
}

TEST(ComponentMapTest, RemoveAllReturnsEveryComponentToThePool) {
    Kavro::ComponentMap<Health> map;
    Health* a = &map.AddNew(1);
    Health* b = &map.AddNew(2);
    Kavro::IComponentMap& view = map;
    view.RemoveAll();
    EXPECT_TRUE(view.GetArrayObjID().empty());
    Health* x = &map.AddNew(7);
    Health* y = &map.AddNew(8);
    // Either order passes, as the pool promises none.
    EXPECT_TRUE((x == a && y == b) || (x == b && y == a));
}

TEST(ComponentMapTest, DuplicateAndAbsentIdsAreCallerErrors) {
    Kavro::ComponentMap<Health> map;
    map.AddNew(1);
    EXPECT_THROW(map.AddNew(1), std::invalid_argument);
    EXPECT_THROW(map.Get(2), std::out_of_range);
    // Neither the refused duplicate nor the failed Get adds an entry.
    EXPECT_EQ(map.size(), 1u);
}

}  // namespace
