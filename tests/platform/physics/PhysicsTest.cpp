// Ray and overlap queries: layers, triggers, disabled and inactive colliders, turned boxes,
// touching versus overlapping.
#include <gtest/gtest.h>

#include "platform/physics/Physics.h"
#include "support/TestScene.h"

namespace {

using engine::BoxCollider;
using engine::Physics;
using engine::Quaternion;
using engine::QueryTriggerInteraction;
using engine::Ray;
using engine::RaycastHit;
using engine::Vector3;

// Places box colliders in a fresh scene and asks Physics which of them a ray or a query box meets.
// Box sets up layer, pose and size, and the tests vary one condition at a time: distance, layer
// mask, trigger flag, enabled and active state, turn and scale. Tables of cases carry the plain
// geometry, with the case name printed on failure. The last test covers batches, inside which
// moved objects are still seen where they were.
class PhysicsTest : public testing_support::SceneTest {
protected:
    // The size is in full edge lengths, so a unit box at z = 5 spans 4.5 to 5.5. The default layer
    // 8 is matched by the "Domino" mask, and the tests pass 12 for boxes on the "Deck" layer.
    BoxCollider* Box(const char* name, Vector3 pos, Vector3 size, int layer = 8,
                     Vector3 euler = {0, 0, 0}) {
        auto* go = scene.CreateGameObject(name);
        go->set_layer(layer);
        go->transform()->set_position(pos);
        go->transform()->set_eulerAngles(euler);
        auto* c = go->AddComponent<BoxCollider>();
        c->set_size(size);
        return c;
    }
};

TEST_F(PhysicsTest, RaycastFindsTheNearestBoxThatPassesTheFilters) {
    BoxCollider* nearBox = Box("near", {0, 0, 5}, {1, 1, 1});
    BoxCollider* farBox = Box("far", {0, 0, 10}, {1, 1, 1});
    BoxCollider* deck = Box("deck", {3, 0, 5}, {1, 1, 1}, 12);
    const Ray forward({0, 0, 0}, {0, 0, 1});
    const int domino = engine::LayerMask::GetMask({"Domino"});
    const int both = engine::LayerMask::GetMask({"Domino", "Deck"});

    struct Case {
        const char* what;
        Ray ray;
        float maxDistance;
        int mask;
        BoxCollider* expected;
    };
    // The near face is at 4.5, so a reach of 4.4 stops short, and a ray at x = 0.6 passes the
    // half-width of 0.5. A ray that starts inside a box does not hit that box, so the one from z =
    // 5 goes on to the far box.
    const Case cases[] = {
        {"nearest first", forward, 200, both, nearBox},
        {"too short", forward, 4.4f, both, nullptr},
        {"masked out", Ray({3, 0, 0}, {0, 0, 1}), 200, domino, nullptr},
        {"deck layer", Ray({3, 0, 0}, {0, 0, 1}), 200, both, deck},
        {"miss beside", Ray({0.6f, 0, 0}, {0, 0, 1}), 200, both, nullptr},
        {"starts inside near", Ray({0, 0, 5}, {0, 0, 1}), 200, both, farBox},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool got = Physics::Raycast(c.ray, hit, c.maxDistance, c.mask);
        EXPECT_EQ(got, c.expected != nullptr) << c.what;
        // The collider is compared only after a hit, since a miss is already fully checked by the
        // line above.
        if (got) {
            EXPECT_EQ(hit.collider, c.expected) << c.what;
        }
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit, 200, both));
    // The distance runs to the surface, not the centre: 5 - 0.5 = 4.5. The normal points back
    // towards the ray's origin.
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_EQ(hit.point, (Vector3{0, 0, 4.5f}));
    EXPECT_EQ(hit.normal, (Vector3{0, 0, -1}));
}

TEST_F(PhysicsTest, TriggersDisabledAndInactiveColliders) {
    BoxCollider* front = Box("front", {0, 0, 5}, {1, 1, 1});
    BoxCollider* back = Box("back", {0, 0, 8}, {1, 1, 1});
    const Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;

    front->set_isTrigger(true);
    // A mask of -1 has all bits set, so layers filter nothing here and only the trigger setting
    // decides.
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, -1, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider, front);
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, -1, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, back);

    // The previous switch is undone before the next one is set, so that each time a single cause
    // hides the front box.
    front->set_isTrigger(false);
    front->set_enabled(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, -1));
    EXPECT_EQ(hit.collider, back);

    front->set_enabled(true);
    front->gameObject()->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, -1));
    EXPECT_EQ(hit.collider, back);

    // The front box is still inactive, so removing the back one leaves nothing to hit.
    scene.DestroyImmediate(back->gameObject());
    EXPECT_FALSE(Physics::Raycast(ray, hit, 100, -1));
}

TEST_F(PhysicsTest, RaycastHitsATurnedBoxByItsTrueShape) {
    // A long thin box turned 90 degrees about y lies along z: a ray at x = 1.5 misses it.
    Box("long", {0, 0, 10}, {4, 1, 1}, 8, {0, 90, 0});
    RaycastHit hit;
    // Unturned, the box would reach x = 2 and be hit; after the turn it reaches only 0.5 to the
    // side.
    EXPECT_FALSE(Physics::Raycast(Ray({1.5f, 0, 0}, {0, 0, 1}), hit, 100));
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100));
    // Half of the length 4 now lies along z, so the near face is at 10 - 2 = 8.
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
}

TEST_F(PhysicsTest, OverlapBoxCountsSharedVolumeNotTouching) {
    struct Case {
        const char* what;
        Vector3 pos, size, euler;
        bool overlaps;
    };
    // The query is the unit cube around the origin.
    const Case cases[] = {
        {"same place", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, true},
        {"touching in x", {1, 0, 0}, {1, 1, 1}, {0, 0, 0}, false},
        {"touching on top", {0, 1, 0}, {1, 1, 1}, {0, 0, 0}, false},
        {"half over", {0.5f, 0.5f, 0}, {1, 1, 1}, {0, 0, 0}, true},
        {"apart", {3, 0, 0}, {1, 1, 1}, {0, 0, 0}, false},
        // A cube turned 45 degrees reaches 0.707 from its centre: at 1.1 its corner overlaps,
        // at 1.3 its bounds still overlap but the box does not.
        {"turned corner in", {1.1f, 0, 0}, {1, 1, 1}, {0, 45, 0}, true},
        {"turned corner out", {1.3f, 0, 0}, {1, 1, 1}, {0, 45, 0}, false},
    };
    for (const Case& c : cases) {
        BoxCollider* b = Box(c.what, c.pos, c.size, 8, c.euler);
        // OverlapBox takes half extents, so 0.5 on each axis makes the unit cube.
        const auto found = Physics::OverlapBox({0, 0, 0}, {0.5f, 0.5f, 0.5f});
        // A match means that this box and no other was found; no result at all counts as not
        // overlapping.
        EXPECT_EQ(found.size() == 1 && found[0] == b, c.overlaps) << c.what;
        // Removed at once, or boxes from earlier cases would be found by the later queries.
        scene.DestroyImmediate(b->gameObject());
    }
}

TEST_F(PhysicsTest, OverlapBoxFiltersByLayerAndBoundsFollowTheTransform) {
    BoxCollider* tile = Box("tile", {0, 0, 0}, {2, 0.5f, 1});
    // This box lies inside the query volume as well, so only its layer can keep it out of the
    // result.
    Box("deck", {0, 0, 0}, {1, 1, 1}, 12);
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {1, 1, 1}, Quaternion::identity(),
                                  engine::LayerMask::GetMask({"Domino"})),
              std::vector<BoxCollider*>{tile});
    tile->transform()->set_localScale({2, 2, 2});
    tile->transform()->set_eulerAngles({0, 90, 0});
    tile->set_center({1, 0, 0});
    const engine::Bounds b = tile->bounds();
    // The local centre (1, 0, 0) is scaled to (2, 0, 0) before the turn carries it to z = -2.
    EXPECT_EQ(b.center, (Vector3{0, 0, -2}));  // local +x points to world -z after the turn
    // The size (2, 0.5, 1) doubles to (4, 1, 2), whose halves are (2, 0.5, 1); the quarter turn
    // then swaps x and z.
    EXPECT_EQ(b.extents, (Vector3{1, 0.5f, 2}));
}

TEST_F(PhysicsTest, ABatchReusesBoxesUntilItCloses) {
    BoxCollider* b = Box("b", {0, 0, 0}, {1, 1, 1});
    {
        // The inner braces matter: the batch lasts until this object is destroyed, and the final
        // check must run after that.
        Physics::BatchScope batch;
        EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {0.4f, 0.4f, 0.4f}).size(), 1u);
        b->transform()->set_position({5, 0, 0});
        // Inside the batch the world is taken as still.
        EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {0.4f, 0.4f, 0.4f}).size(), 1u);
    }
    // With the batch closed, the query sees the box at x = 5, well outside the reach of 0.4.
    EXPECT_TRUE(Physics::OverlapBox({0, 0, 0}, {0.4f, 0.4f, 0.4f}).empty());
}

}  // namespace
