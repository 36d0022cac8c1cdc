// Particle effects: bursts and rates over a cycle, life, fading, stopping, and children.
#include "platform/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/app/Random.h"
#include "support/TestScene.h"

namespace {

using namespace engine;

// The seed is fixed so that random values repeat from run to run. Make turns the steady rate off
// and pins the lifetime to exactly one second, so each count comes only from what the test itself
// adds.
class ParticleSystemTest : public testing_support::SceneTest {
protected:
    ParticleSystemTest() { Random::InitState(5); }
    ParticleSystem* Make(const char* name, Transform* parent = nullptr) {
        auto* ps = scene.CreateGameObject(name, parent)->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0.0f;
        ps->startLifetime = {1.0f, 1.0f};
        return ps;
    }
};

TEST_F(ParticleSystemTest, AOneShotBurstEmitsOnceLivesItsLifeAndEnds) {
    ParticleSystem* ps = Make("confetti");
    ps->bursts = {{0.0f, 30}};
    ps->startColor = Color(1, 0, 0, 1);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    // The burst at time 0 goes out in this frame, and its particles begin to age with the next
    // one. After three frames they are therefore 0.5 s old, with alpha 0.5.
    Frames(1, 0.25f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 30);
    Frames(2, 0.25f);
    EXPECT_EQ(ps->particleCount(), 30);
    // Half-way through their life the particles are half faded.
    EXPECT_NEAR(ps->particles()[0].color.a, 0.5f, 1e-5);
    Frames(1, 0.25f);
    // The one-second cycle is over: no more emission, but the particles still fly.
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    // The particles are 0.75 s old here, so two more frames take them past their one second. Only
    // then does isPlaying turn false.
    Frames(2, 0.25f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, RatesAndLoopingBurstsCountOverCycles) {
    ParticleSystem* ps = Make("sparkle");
    ps->loop = true;
    ps->duration = 0.5f;
    ps->rateOverTime = 8.0f;
    ps->bursts = {{0.25f, 5}};
    // Long enough that no particle dies during the test, so the count is the number emitted.
    ps->startLifetime = {10.0f, 10.0f};
    ps->Play();
    Frames(8, 0.125f);  // 1 s: 8 from the rate, two cycles of one burst
    EXPECT_EQ(ps->particleCount(), 8 + 10);
    EXPECT_TRUE(ps->isEmitting());
    // Another second would bring 18 more and make 36, but emission stops at the cap of 20.
    ps->maxParticles = 20;
    Frames(8, 0.125f);
    EXPECT_EQ(ps->particleCount(), 20);
}

// Only the group is played and stopped, and the child follows through the transform hierarchy.
TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutOrClearsThemAndCoversChildren) {
    ParticleSystem* group = Make("effects");
    group->bursts = {{0.0f, 3}};
    ParticleSystem* child = Make("piece", group->transform());
    child->bursts = {{0.0f, 4}};
    group->Play();
    Frames(1, 0.125f);
    EXPECT_EQ(child->particleCount(), 4);
    group->Stop();
    // After Stop this is false at once, although the child's four particles are still alive.
    EXPECT_FALSE(child->isPlaying());
    Frames(1, 0.125f);
    EXPECT_EQ(child->particleCount(), 4);  // still alive, no new ones
    // The first argument includes the children, so both counts must drop to 0 without waiting for
    // the lifetimes.
    group->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(group->particleCount() + child->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFlyFromTheObjectAlongItsShapeAndFall) {
    ParticleSystem* ps = Make("click");
    ps->transform()->set_position({10, 0, 0});
    ps->shape = ParticleSystem::Shape::Cone;
    // With no angle and no radius the cone shrinks to a line, which takes the randomness out: the
    // particle starts exactly at the object and moves straight up at 2.
    ps->angle = 0.0f;
    ps->radius = 0.0f;
    ps->startSpeed = {2.0f, 2.0f};
    ps->gravityModifier = 1.0f;
    // Emits at once, without Play or a frame, so the starting values can be read before any
    // movement.
    ps->Emit(1);
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_TRUE(ps->particles()[0].position == Vector3(10, 0, 0));
    EXPECT_TRUE(ps->particles()[0].velocity == Vector3(0, 2, 0));
    // Gravity turns the upward speed of 2 into 2 - 4.905 = -2.905 after half a second. Nothing
    // acts sideways, so x stays at 10.
    ps->Simulate(0.5f);
    EXPECT_NEAR(ps->particles()[0].velocity.y, 2.0f - 9.81f * 0.5f, 1e-4);
    EXPECT_NEAR(ps->particles()[0].position.x, 10.0f, 1e-5);
}

}  // namespace
