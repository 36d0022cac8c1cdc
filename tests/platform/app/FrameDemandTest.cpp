// When a window may sleep: only while nothing moves, and never past the first routine's wait.
#include "platform/app/FrameDemand.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/app/BusySignals.h"
#include "platform/tween/Tweens.h"
#include "support/TestScene.h"

namespace {

using namespace engine;

class Host : public Behaviour {
public:
    Routine Wait(engine::Wait w) { co_await w; }
    Routine Nested(double s) { co_await Wait(engine::Wait::Seconds(s)); }
};

class FrameDemandTest : public testing_support::SceneTest {
protected:
    ~FrameDemandTest() override { Tweens::KillAll(); }
    Host* host = scene.CreateGameObject("host")->AddComponent<Host>();
    double Idle() const { return FrameDemand::IdleSeconds(scene); }
};

TEST_F(FrameDemandTest, AStillSceneMaySleepUntilInput) {
    Frames(2);
    EXPECT_TRUE(std::isinf(Idle()));
}

TEST_F(FrameDemandTest, RoutineWaitsSetTheWakeUp) {
    Frames(1);
    host->StartRoutine(host->Wait(Wait::Seconds(2.0)));
    Frames(30);  // half a second of it gone
    EXPECT_NEAR(Idle(), 1.5, 1e-3);
    // Game time at half speed: the same wait lasts twice as long in real time.
    Time::set_timeScale(0.5f);
    EXPECT_NEAR(Idle(), 3.0, 1e-3);
    // Game time standing still never ends it; real-time waits go on.
    Time::set_timeScale(0.0f);
    EXPECT_TRUE(std::isinf(Idle()));
    host->StartRoutine(host->Wait(Wait::SecondsRealtime(0.25)));
    EXPECT_NEAR(Idle(), 0.25, 1e-3);
    Time::set_timeScale(1.0f);
    // A nested routine's own wait is the one that counts.
    host->StopAllRoutines();
    host->StartRoutine(host->Nested(0.75));
    EXPECT_NEAR(Idle(), 0.75, 1e-3);
}

TEST_F(FrameDemandTest, NextFrameWaitsKeepFramesComingAndConditionsAreLookedAtOften) {
    Frames(1);
    for (const auto& w : {Wait::NextFrame(), Wait::EndOfFrame()}) {
        host->StartRoutine(host->Wait(w));
        EXPECT_EQ(Idle(), 0.0);
        host->StopAllRoutines();
        EXPECT_TRUE(std::isinf(Idle()));
    }
    // A condition is looked at again a few dozen times a second.
    host->StartRoutine(host->Wait(Wait::Until([] { return false; })));
    EXPECT_EQ(Idle(), Wait::kConditionSeconds);
    host->StopAllRoutines();
    // A behaviour waiting to start moves in the next frame; one on an inactive object does not.
    GameObject* later = scene.CreateGameObject("later");
    later->AddComponent<Host>();
    EXPECT_EQ(Idle(), 0.0);
    later->SetActive(false);
    Frames(1);
    EXPECT_TRUE(std::isinf(Idle()));
}

TEST_F(FrameDemandTest, MotionKeepsFramesComingUntilItStops) {
    Frames(1);
    float v = 0.0f;
    Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f);
    EXPECT_EQ(Idle(), 0.0);
    Frames(40);
    EXPECT_TRUE(std::isinf(Idle()));
    float glow = 0.0f;
    auto endless = Tweens::To<float>([&] { return glow; }, [&](float x) { glow = x; }, 1.0f, 0.5f);
    endless->SetLoops(-1, LoopType::Yoyo);
    Frames(1);
    EXPECT_EQ(Idle(), FrameDemand::kLoopSeconds);
    // A routine due sooner than the loops' next frame wakes the loop first.
    host->StartRoutine(host->Wait(Wait::Seconds(0.01)));
    EXPECT_NEAR(Idle(), 0.01, 1e-3);
    host->StopAllRoutines();
    endless->Kill();
    Frames(1);
    EXPECT_TRUE(std::isinf(Idle()));

    int busy = BusySignals::Add("test", [] { return true; });
    EXPECT_EQ(Idle(), 0.0);
    BusySignals::Remove(busy);

    Input::FeedPointerButton(0, true, {10, 10});
    EXPECT_EQ(Idle(), 0.0);
    Input::FeedPointerButton(0, false, {10, 10});
    Frames(1);
    EXPECT_TRUE(std::isinf(Idle()));

    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "Rest";
    c->states = {{"Rest", 1.0f, true, AnimatorEffect::None, 0, Color::white(), {}, ""},
                 {"Pop", 0.5f, false, AnimatorEffect::ScalePop, 0.2f, Color::white(), {}, ""},
                 {"Glow", 1.0f, true, AnimatorEffect::ScalePop, 0.1f, Color::white(), {}, ""}};
    auto* animator = scene.CreateGameObject("animated")->AddComponent<Animator>();
    animator->set_controller(c);
    Frames(1);
    EXPECT_TRUE(std::isinf(Idle())) << "a looping state without an effect is still";
    animator->Play("Pop");
    EXPECT_EQ(Idle(), 0.0);
    Frames(31);
    EXPECT_TRUE(std::isinf(Idle())) << "a one-off effect ends";
    animator->Play("Glow");
    EXPECT_EQ(Idle(), FrameDemand::kLoopSeconds) << "a looping effect goes on at its own pace";
    float v2 = 0.0f;
    auto once = Tweens::To<float>([&] { return v2; }, [&](float x) { v2 = x; }, 1.0f, 0.5f);
    EXPECT_EQ(Idle(), 0.0) << "a tween with an end beside it runs at the frame rate";
    once->Kill();
    animator->gameObject()->SetActive(false);
    EXPECT_TRUE(std::isinf(Idle())) << "out of sight";

    auto* particles = scene.CreateGameObject("sparks")->AddComponent<ParticleSystem>();
    Frames(1);
    EXPECT_TRUE(std::isinf(Idle()));
    particles->Play();
    EXPECT_EQ(Idle(), 0.0);
    DestroyImmediate(particles);
    EXPECT_TRUE(std::isinf(Idle())) << "gone";
    {
        Scene other;
        other.CreateGameObject("elsewhere")->AddComponent<ParticleSystem>()->Play();
        EXPECT_TRUE(std::isinf(Idle())) << "another scene's motion";
    }
}

// Loops drawn at a slower pace are still drawn at each turn of their motion.
TEST_F(FrameDemandTest, LoopsPaceIsCutShortByTheirNextTurn) {
    float glow = 0.0f;
    auto endless = Tweens::To<float>([&] { return glow; }, [&](float x) { glow = x; }, 1.0f, 0.5f);
    endless->SetLoops(-1, LoopType::Yoyo);
    Frames(6, 0.05f);  // 0.3 s into its first pass
    auto next = FrameDemand::NextFrame(scene, 0.1);
    EXPECT_TRUE(next.loops);
    EXPECT_NEAR(next.seconds, 0.1, 1e-6) << "the pace, well before the pass ends";
    next = FrameDemand::NextFrame(scene, 0.25);
    EXPECT_NEAR(next.seconds, 0.2, 1e-3) << "the end of the pass";
    Time::set_timeScale(0.5f);
    EXPECT_NEAR(FrameDemand::NextFrame(scene, 0.25).seconds, 0.25, 1e-3) << "slower game time";
    Time::set_timeScale(1.0f);
    endless->Kill();

    auto d = std::make_shared<SkeletonData>();
    d->parts = {{"eye", SkeletonShapeKind::Ellipse, {1, 1}, {0, 0, 0}, 0, 1, Color::white()}};
    d->animations = {{"idle", 2.0f, {{"eye", {{0.0f, {}, 0, 1, 1}, {1.6f, {}, 0, 1, 0}}}}, {}}};
    auto* mascot = scene.CreateGameObject("mascot")->AddComponent<SkeletonAnimation>();
    mascot->SetSkeletonData(d);
    mascot->AnimationState()->SetAnimation(0, "idle", true);
    Frames(30, 0.05f);  // 1.5 s in: the key at 1.6 s is next
    next = FrameDemand::NextFrame(scene, 0.25);
    EXPECT_TRUE(next.loops);
    EXPECT_NEAR(next.seconds, 0.1, 1e-3);
    mascot->timeScale = 0.5f;
    EXPECT_NEAR(FrameDemand::NextFrame(scene, 0.25).seconds, 0.2, 1e-3);
    mascot->gameObject()->SetActive(false);
    EXPECT_FALSE(FrameDemand::NextFrame(scene, 0.25).loops) << "out of sight";
}

}  // namespace
