// Euler angles: the engine's Z-X-Y convention and exact read-back of the tile orientations.
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "support/TestScene.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Checks rotations as Euler angles and then as transforms in a hierarchy. Angles go into a
// quaternion and come back out, which must reproduce them exactly and within 0 to 360, and
// products with the axis vectors pin down the order of the three turns. The transform tests build
// on this: a child moves in and out of a turned, scaled parent, and its world and local poses must
// agree.
TEST(EulerTest, WholeAnglesReadBackExactly) {
    const Vector3 cases[] = {{0, 0, 0},  {0, 90, 0},   {0, 270, 0},  {0, 180, 0}, {90, 0, 0},
                             {0, 0, 90}, {30, 45, 60}, {10, 350, 0}, {270, 0, 0}, {45, 0, 315}};
    for (const Vector3 e : cases) {
        const Vector3 back = Quaternion::Euler(e).eulerAngles();
        // Each component is compared with exact float equality, so 89.99999 in place of 90 fails.
        EXPECT_EQ(back.x, e.x) << e.x << "," << e.y << "," << e.z;
        EXPECT_EQ(back.y, e.y) << e.x << "," << e.y << "," << e.z;
        EXPECT_EQ(back.z, e.z) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(EulerTest, AnglesAreNormalisedIntoZeroTo360) {
    // Whole turns are added or removed: -90 + 360 = 270, and below 450 - 360 = 90, while 360
    // itself reads as 0.
    EXPECT_EQ(Quaternion::Euler(0, -90, 0).eulerAngles(), (Vector3{0, 270, 0}));
    EXPECT_EQ(Quaternion::Euler(0, 450, 0).eulerAngles(), (Vector3{0, 90, 0}));
    EXPECT_EQ(Quaternion::Euler(0, 360, 0).eulerAngles().y, 0.0f);
}

TEST(EulerTest, RotationOrderIsZThenXThenY) {
    // Z first turns right into up; X then turns up into forward; Y leaves forward turned right.
    const Vector3 v = Quaternion::Euler(90, 90, 90) * Vector3::right();
    // The opposite order, Y then X then Z, would end at (-1, 0, 0), so this vector tells the two
    // apart.
    EXPECT_EQ(v, (Vector3{1, 0, 0}));
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
}

class TransformTest : public testing_support::SceneTest {};

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalPose) {
    auto* parent = engine::GameObject::Create("parent")->transform();
    parent->set_position({10, 0, 0});
    parent->set_eulerAngles({0, 90, 0});
    parent->set_localScale({2, 2, 2});
    auto* child = engine::GameObject::Create("child")->transform();
    child->set_position({10, 0, 5});

    child->SetParent(parent, true);
    EXPECT_EQ(child->position(), (Vector3{10, 0, 5}));
    EXPECT_EQ(child->eulerAngles(), Vector3::zero());
    // The world offset from the parent is (0, 0, 5). Undoing the parent's 90 degree turn gives
    // (-5, 0, 0), and dividing by its scale of 2 gives -2.5.
    EXPECT_EQ(child->localPosition(), (Vector3{-2.5f, 0, 0}));

    // With false the local numbers are kept and simply reread against the new parent, so the old
    // local position becomes the world position.
    child->SetParent(nullptr, false);
    EXPECT_EQ(child->position(), (Vector3{-2.5f, 0, 0}));
    child->SetParent(parent, false);
    EXPECT_EQ(child->position(), (Vector3{10, 0, 5}));
    // The local turn of 270 cancels the parent's 90, which is why the world angles are zero;
    // likewise a local scale of 0.5 under 2 gives one.
    EXPECT_EQ(child->localEulerAngles(), (Vector3{0, 270, 0}));
    EXPECT_EQ(child->eulerAngles(), Vector3::zero());
    EXPECT_EQ(child->lossyScale(), Vector3::one());
}

TEST_F(TransformTest, ChildOrderAndSiblingIndex) {
    auto* p = engine::GameObject::Create("p")->transform();
    auto* a = engine::GameObject::Create("a", p)->transform();
    auto* b = engine::GameObject::Create("b", p)->transform();
    auto* c = engine::GameObject::Create("c", p)->transform();
    c->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), c);
    EXPECT_EQ(p->GetChild(1), a);
    // The order is now c, a, b, so b is still at index 2.
    EXPECT_EQ(b->GetSiblingIndex(), 2);
    EXPECT_EQ(p->Find("a"), a);
    // An index past the end gives null.
    EXPECT_EQ(p->GetChild(7), nullptr);
    p->SetParent(a);  // a cycle is refused
    EXPECT_EQ(p->parent(), nullptr);
}

}  // namespace
