// Transform tweens: rotation modes, punches, shakes and jumps.
#include "platform/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/app/Random.h"
#include "support/TestScene.h"

namespace {

using namespace engine;

constexpr float kDt = 0.125f;

// Same rotation: q and -q turn every vector alike.
bool SameRotation(Quaternion a, Quaternion b) {
    return std::fabs(Quaternion::Dot(a, b)) > 1.0f - 1e-6f;
}

class TransformTweensTest : public testing_support::SceneTest {
protected:
    Transform* Make(const char* name) { return scene.CreateGameObject(name)->transform(); }
};

TEST_F(TransformTweensTest, RotationModes) {
    // Beyond 360: (0, 360, 0) from rest is a whole turn, half of it at half time.
    Transform* spin = Make("spin");
    TransformTweens::LocalRotate(spin, {0, 360, 0}, 1.0f, RotateMode::FastBeyond360)
        ->SetEase(Ease::Linear);
    // Fast: the shortest way to 270 about y is a quarter turn backwards.
    Transform* fast = Make("fast");
    TransformTweens::LocalRotate(fast, {0, 270, 0}, 1.0f)->SetEase(Ease::Linear);
    // Local-axis add: 90 about the object's own z on top of its tilt.
    Transform* add = Make("add");
    add->set_localEulerAngles({0, 90, 0});
    TransformTweens::LocalRotate(add, {0, 0, 90}, 1.0f, RotateMode::LocalAxisAdd)
        ->SetEase(Ease::Linear);

    Frames(4, kDt);
    EXPECT_NEAR(spin->localEulerAngles().y, 180.0f, 1e-3);
    EXPECT_NEAR(fast->localEulerAngles().y, 315.0f, 1e-3);
    Frames(4, kDt);
    EXPECT_TRUE(SameRotation(spin->localRotation(), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(fast->localRotation(), Quaternion::Euler(0, 270, 0)));
    EXPECT_TRUE(SameRotation(add->localRotation(),
                             Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 0, 90)));
}

TEST_F(TransformTweensTest, LocalAxisAddIncrementalLoopsKeepTurning) {
    Transform* t = Make("wheel");
    TransformTweens::LocalRotate(t, {0, 0, 90}, 0.5f, RotateMode::LocalAxisAdd)
        ->SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    Frames(10, kDt);  // 2.5 loops: 225 degrees
    EXPECT_NEAR(t->localEulerAngles().z, 225.0f, 1e-3);
}

TEST_F(TransformTweensTest, PunchReachesThePunchAndComesBackToRest) {
    Transform* t = Make("button");
    t->set_localScale({1, 1, 1});
    auto punch = TransformTweens::PunchScale(t, {0.25f, 0.25f, 0}, 1.0f, 1, 1.0f);
    punch->SetEase(Ease::Linear);
    Frames(2, kDt);  // the first swing's peak, a quarter of one vibration in
    EXPECT_NEAR(t->localScale().x, 1.25f, 1e-5);
    EXPECT_FLOAT_EQ(t->localScale().z, 1.0f);
    Frames(4, kDt);  // swinging back past rest with elasticity 1
    EXPECT_LT(t->localScale().x, 1.0f);
    Frames(2, kDt);
    EXPECT_TRUE(t->localScale() == Vector3(1, 1, 1));
}

TEST_F(TransformTweensTest, ElasticityZeroNeverSwingsPastTheStart) {
    Transform* t = Make("tile");
    TransformTweens::PunchPosition(t, {1, 0, 0}, 1.0f, 4, 0.0f)->SetEase(Ease::Linear);
    for (int i = 0; i < 32; ++i) {
        Frames(1, 1.0f / 32.0f);
        EXPECT_GE(t->localPosition().x, 0.0f);
    }
}

TEST_F(TransformTweensTest, ShakeStaysWithinItsStrengthFadesAndEndsAtRest) {
    Random::InitState(7);
    Transform* t = Make("tile");
    t->set_localPosition({5, 5, 5});
    auto shake = TransformTweens::ShakePosition(t, 1.0f, {2, 1, 0}, 20, 90.0f);
    shake->SetEase(Ease::Linear);
    float early = 0.0f, late = 0.0f;
    for (int i = 1; i <= 64; ++i) {
        Frames(1, 1.0f / 64.0f);
        const Vector3 d = t->localPosition() - Vector3(5, 5, 5);
        EXPECT_LE(std::fabs(d.x), 2.0f + 1e-4f);
        EXPECT_LE(std::fabs(d.y), 1.0f + 1e-4f);
        EXPECT_FLOAT_EQ(d.z, 0.0f);
        (i <= 16 ? early : late) =
            std::max(i <= 16 ? early : late, i > 48 || i <= 16 ? d.magnitude() : 0.0f);
    }
    EXPECT_GT(early, late);  // calmer toward the end
    EXPECT_GT(early, 0.5f);  // and it did shake
    EXPECT_TRUE(t->localPosition() == Vector3(5, 5, 5));
}

TEST_F(TransformTweensTest, ShakeIsAFunctionOfTheSeed) {
    auto run = [&](uint32_t seed) {
        Random::InitState(seed);
        Transform* t = Make("t");
        TransformTweens::ShakeRotation(t, 0.5f, {0, 0, 30});
        Frames(1, kDt);
        return t->localEulerAngles();
    };
    EXPECT_TRUE(run(3) == run(3));
    EXPECT_FALSE(run(3) == run(4));
}

TEST_F(TransformTweensTest, JumpHopsOnTheWayAndLandsOnTheEnd) {
    Transform* t = Make("tile");
    TransformTweens::Jump(t, {4, 0, 0}, 2.0f, 2, 1.0f)->SetEase(Ease::Linear);
    Frames(2, kDt);  // the top of the first hop
    EXPECT_TRUE(t->position() == Vector3(1, 2, 0));
    Frames(2, kDt);  // between hops, on the ground
    EXPECT_TRUE(t->position() == Vector3(2, 0, 0));
    Frames(4, kDt);
    EXPECT_TRUE(t->position() == Vector3(4, 0, 0));
}

TEST_F(TransformTweensTest, AxisMovesLeaveTheOtherAxesToOthers) {
    Transform* t = Make("rect");
    TransformTweens::LocalMoveX(t, 10.0f, 1.0f)->SetEase(Ease::Linear);
    TransformTweens::LocalMoveY(t, 4.0f, 0.5f)->SetEase(Ease::OutQuad);
    Frames(8, kDt);
    EXPECT_TRUE(t->localPosition() == Vector3(10, 4, 0));
}

}  // namespace
