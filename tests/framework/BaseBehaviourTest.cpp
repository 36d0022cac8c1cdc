// The lookup caches of behaviours: a miss is remembered until cleared.
#include <gtest/gtest.h>

#include <string>

#include "framework/BaseBehaviour.h"
#include "support/TestScene.h"

namespace {

using Kavro::BaseBehaviour;

// Checks when the cached lookups of BaseBehaviour go stale and which clear call refreshes them.
// Component and child lookups are cached per behaviour, while SingleFind shares one cache between
// all of them. Created values are kept per behaviour under a type or a name. The tests look
// something up, change the scene, then look again to see whether the old answer is still given.
class Owner : public BaseBehaviour {};
class Part : public engine::Behaviour {};

class BaseBehaviourTest : public testing_support::SceneTest {
protected:
    // The find cache is static, so it is emptied before and after each test to keep a cached
    // result from leaking into the next.
    BaseBehaviourTest() { BaseBehaviour::SingleClearFind(); }
    ~BaseBehaviourTest() override { BaseBehaviour::SingleClearFind(); }
};

TEST_F(BaseBehaviourTest, SingleGetKeepsNullUntilCleared) {
    auto* go = scene.CreateGameObject("owner");
    auto* owner = go->AddComponent<Owner>();
    EXPECT_EQ(owner->SingleGet<Part>(), nullptr);
    auto* part = go->AddComponent<Part>();
    EXPECT_EQ(owner->SingleGet<Part>(), nullptr) << "the miss is cached";

    // SingleClear<T> clears the create and find maps, not the component map.
    owner->SingleClear<Part>();
    EXPECT_EQ(owner->SingleGet<Part>(), nullptr);

    auto* other = scene.CreateGameObject("other")->AddComponent<Owner>();
    other->gameObject()->AddComponent<Part>();
    EXPECT_NE(other->SingleGet<Part>(), part) << "each behaviour has its own map";
    EXPECT_NE(other->SingleGet<Part>(), nullptr);
}

TEST_F(BaseBehaviourTest, SingleGetChildCachesTheFirstFlag) {
    auto* root = scene.CreateGameObject("root");
    auto* owner = root->AddComponent<Owner>();
    auto* child = scene.CreateGameObject("child", root->transform());
    auto* part = child->AddComponent<Part>();
    child->SetActive(false);
    EXPECT_EQ(owner->SingleGetChild<Part>(false), nullptr);
    // The child does hold a Part, but the null from the first call is returned without a new
    // search.
    EXPECT_EQ(owner->SingleGetChild<Part>(true), nullptr) << "the first call's flag is cached";

    // A second Owner on the same object starts with an empty cache, so its first call searches
    // with the flag set and finds the inactive child.
    auto* owner2 = root->AddComponent<Owner>();
    EXPECT_EQ(owner2->SingleGetChild<Part>(true), part);
}

TEST_F(BaseBehaviourTest, SingleFindIsSharedAndClearedByType) {
    auto* a = scene.CreateGameObject("a")->AddComponent<Owner>();
    EXPECT_EQ(BaseBehaviour::SingleFind<Part>(), nullptr);
    auto* part = scene.CreateGameObject("p")->AddComponent<Part>();
    EXPECT_EQ(BaseBehaviour::SingleFind<Part>(), nullptr);
    // Called on one behaviour, yet it drops the shared entry for Part, so the next SingleFind
    // searches the scene again.
    a->SingleClear<Part>();
    EXPECT_EQ(BaseBehaviour::SingleFind<Part>(), part);
    // A destroyed object reads as null from the cache.
    scene.DestroyImmediate(part->gameObject());
    EXPECT_EQ(BaseBehaviour::SingleFind<Part>(), nullptr);
}

TEST_F(BaseBehaviourTest, CreateIfNotExistKeysAndOrders) {
    auto* owner = scene.CreateGameObject("o")->AddComponent<Owner>();
    int calls = 0;
    // Returns its own call number, so each value below tells which run of the factory produced it.
    auto make = [&calls] { return ++calls; };
    EXPECT_EQ(owner->SingleCreateIfNotExist<int>(make), 1);
    EXPECT_EQ(owner->SingleCreateIfNotExist<int>(make, ""), 1) << "empty name: type-name key";
    EXPECT_EQ(owner->SingleCreateIfNotExist<int>("named", make), 2) << "argument order swapped";
    EXPECT_EQ(owner->SingleCreateIfNotExist<int>(make, "named"), 2);
    EXPECT_EQ(calls, 2);

    EXPECT_EQ(owner->GetSingleCreate<int>("named"), 2);
    // Reading an absent key gives the default value and doesn't run a factory.
    EXPECT_EQ(owner->GetSingleCreate<int>("absent"), 0);
    EXPECT_EQ(owner->GetSingleCreate<std::string>("named"), "") << "another type reads as T{}";

    // Replaces the stored 2 even though the key exists.
    owner->SetSingleCreateIfNotExist<int>(9, "named");
    EXPECT_EQ(owner->GetSingleCreate<int>("named"), 9);
    owner->SingleClear("named");
    EXPECT_EQ(owner->GetSingleCreate<int>("named"), 0);
    // Removes the value kept under the type's own key, so the factory runs a third time.
    owner->SingleClear<int>();
    EXPECT_EQ(owner->SingleCreateIfNotExist<int>(make), 3);
    owner->SingleClearCreateIfNotExist();
    EXPECT_EQ(owner->GetSingleCreate<int>(), 0);
}

}  // namespace
