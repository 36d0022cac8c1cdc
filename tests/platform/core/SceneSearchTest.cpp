// Finding objects and components by type in scene order, with and without inactive ones.
#include <gtest/gtest.h>

#include "support/TestScene.h"

namespace {

// Each test builds a small tree of objects carrying numbered Markers, then compares what a search
// returns with the ids or pointers expected. The ids turn a result list into a readable sequence,
// so one comparison checks both membership and order. Switching objects off, tagging them or
// moving them to another parent then shows how a parent's state reaches its descendants and what
// the searches skip. Other is never attached to an object, so a search for it must come back
// empty.
struct Marker : engine::Behaviour {
    int id = 0;
};
struct Other : engine::Behaviour {};

class SceneSearchTest : public testing_support::SceneTest {
protected:
    Marker* Make(int id, engine::Transform* parent = nullptr) {
        // The object's name is built from the id, so Make(2, a->transform()) under Make(1) can be
        // found by the path "m1/m2".
        auto* m =
            engine::GameObject::Create("m" + std::to_string(id), parent)->AddComponent<Marker>();
        m->id = id;
        return m;
    }
    static std::vector<int> Ids(const std::vector<Marker*>& v) {
        std::vector<int> out;
        for (auto* m : v) out.push_back(m->id);
        return out;
    }
};

TEST_F(SceneSearchTest, DepthFirstInRootAndChildOrder) {
    Marker* a = Make(1);
    Marker* b = Make(2, a->transform());
    Make(3, b->transform());
    Make(4, a->transform());
    // This is a second root, so its place after 4 shows that the whole tree under 1 is walked
    // before the next root.
    Make(5);
    EXPECT_EQ(Ids(scene.FindObjectsOfType<Marker>()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(scene.FindObjectOfType<Marker>(), a);
    EXPECT_EQ(scene.FindObjectOfType<Other>(), nullptr);
}

TEST_F(SceneSearchTest, InactiveObjectsOnlyWhenAsked) {
    Marker* a = Make(1);
    Marker* b = Make(2, a->transform());
    Make(3, b->transform());
    // Object 3 sits below 2, so it drops out of the default search too, although its own flag is
    // untouched.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Ids(scene.FindObjectsOfType<Marker>()), (std::vector<int>{1}));
    EXPECT_EQ(Ids(scene.FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ids(a->GetComponentsInChildren<Marker>()), (std::vector<int>{1}));
    EXPECT_EQ(a->GetComponentInChildren<Marker>(true), a);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(scene.FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Marker>(true), a);
}

TEST_F(SceneSearchTest, FindByPathAndTag) {
    Marker* a = Make(1);
    Marker* b = Make(2, a->transform());
    b->gameObject()->set_tag("Player");
    EXPECT_EQ(scene.Find("m1/m2"), b->gameObject());
    EXPECT_EQ(scene.Find("m1/missing"), nullptr);
    EXPECT_EQ(scene.FindWithTag("Player"), b->gameObject());
    b->gameObject()->SetActive(false);
    EXPECT_EQ(scene.Find("m1/m2"), nullptr);
}

TEST_F(SceneSearchTest, ActiveInHierarchyFollowsParents) {
    Marker* a = Make(1);
    Marker* b = Make(2, a->transform());
    a->gameObject()->SetActive(false);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeInHierarchy());
    // Leaving the inactive parent is enough to become active again, because b's own flag stayed
    // true throughout.
    b->transform()->SetParent(nullptr);
    EXPECT_TRUE(b->gameObject()->activeInHierarchy());
    EXPECT_TRUE(b->isActiveAndEnabled());
}

}  // namespace
