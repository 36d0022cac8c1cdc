// The lazily created global behaviour, and the spawn hook.
#include <gtest/gtest.h>

#include "framework/Singleton.h"
#include "framework/SpawnObject.h"
#include "support/TestScene.h"

namespace {

// Checks the lazily created global: Instance adopts a Hub already in the scene or makes an object
// for one, and returns null once that instance has been destroyed. The pointer and the quitting
// flag are static, so they are reset around each test.
class Hub : public Kavro::Singleton<Hub> {};

class SingletonTest : public testing_support::SceneTest {
protected:
    SingletonTest() { Hub::ResetForTests(); }
    ~SingletonTest() override { Hub::ResetForTests(); }
};

TEST_F(SingletonTest, TakesTheSceneObjectOrMakesOne) {
    Hub* placed = scene.CreateGameObject("placed")->AddComponent<Hub>();
    EXPECT_EQ(Hub::Instance(), placed);
    EXPECT_EQ(Hub::instance(), placed);

    Hub::ResetForTests();
    scene.DestroyImmediate(placed->gameObject());
    Hub::ResetForTests();  // the destruction marked the process as quitting
    Hub* made = Hub::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "(singleton) (anonymous namespace)::Hub");
    EXPECT_EQ(Hub::Instance(), made);
    // Two calls to Instance left a single Hub in the scene, so the second reused the first.
    EXPECT_EQ(scene.FindObjectsOfType<Hub>().size(), 1u);
}

TEST_F(SingletonTest, DestroyedInstanceIsNeverRemade) {
    Hub* made = Hub::Instance();
    ASSERT_NE(made, nullptr);
    scene.DestroyImmediate(made->gameObject());
    EXPECT_TRUE(Hub::IsQuitting());
    EXPECT_EQ(Hub::Instance(), nullptr);
    // A refused request must also leave no new object behind in the scene.
    EXPECT_TRUE(scene.FindObjectsOfType<Hub>().empty());
}

// SpawnDone is protected, so the test reaches it through the public OnSpawnDone and counts the
// calls.
class Spawned : public Kavro::SpawnObject {
public:
    int done = 0;

protected:
    void SpawnDone() override { ++done; }
};

TEST_F(SingletonTest, SpawnDoneReachesTheOverride) {
    auto* s = scene.CreateGameObject("s")->AddComponent<Spawned>();
    s->OnSpawnDone(s->gameObject());
    EXPECT_EQ(s->done, 1);
}

}  // namespace
