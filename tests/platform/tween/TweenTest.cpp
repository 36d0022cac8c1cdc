// Single tweens driven by the scene's frames: timing, delay, loops, time, control, callbacks,
// killing and dead targets.
#include <gtest/gtest.h>

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "support/TestScene.h"

namespace {

using namespace engine;

// Drives single tweens through the scene's frames and compares the animated value, callback counts
// and state flags with what the elapsed time predicts. Most tests animate the fixture's one float
// through a getter and a setter; others animate transforms, to cover destroyed targets and
// look-ups by target. A tween takes its start value when it begins to run, and by default it is
// killed on completion. The handle stays usable after that, so a test can still ask it for its
// state.
constexpr float kDt = 0.125f;  // exact in binary, so frame times add up exactly

class TweenTest : public testing_support::SceneTest {
protected:
    // The setter writes to the fixture, so two of these alive together would fight over the same
    // float. Tests that need a second value bring their own variable.
    ValueTweenerPtr<float> Float(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end,
                                 duration);
    }
    float value = 0.0f;
};

TEST_F(TweenTest, RunsFromTheValueAtStartToTheEndOverItsDurationAfterItsDelay) {
    auto t = Float(10.0f, 1.0f);
    t->SetEase(Ease::Linear).SetDelay(0.25f);
    value = 2.0f;  // read when the tween starts, not when it was made
    Frames(2, kDt);
    EXPECT_FLOAT_EQ(value, 2.0f);
    // At exactly 0.25 the delay is just used up, so the tween may or may not count as started, but
    // it must not have run for any time.
    EXPECT_FALSE(t->HasStarted() && t->Elapsed() > 0.0f);
    Frames(4, kDt);  // 0.5 s into the run
    // Half of the way from 2 to 10: 2 + 8 * 0.5 = 6. A start read at creation would have been 0
    // and given 5.
    EXPECT_FLOAT_EQ(value, 6.0f);
    Frames(4, kDt);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsActive());  // killed itself on completion
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    // The returned handle is dropped and the tween still runs, so callers need not keep it. At
    // half time OutQuad gives 1 - 0.5 * 0.5 = 0.75.
    Float(1.0f, 1.0f);
    Frames(4, kDt);
    EXPECT_NEAR(value, 0.75f, 1e-6);
}

struct LoopCase {
    LoopType type;
    // Value after each 0.5 s, linear 0 -> 1 over 1 s, three loops. At a loop's end a
    // restarting tween already shows the start of the next loop.
    float at[6];
};

// TweenTest is already a GoogleTest fixture, so only the parameter interface is added.
// TestWithParam would bring in a second Test base class.
class LoopKinds : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopKinds, ValuesFollowTheLoopKind) {
    const LoopCase& c = GetParam();
    int steps = 0;
    int completes = 0;
    auto t = Float(1.0f, 1.0f);
    t->SetEase(Ease::Linear).SetLoops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completes;
    });
    // Four frames make 0.5 s, so odd values of i fall exactly on a loop's end, where the kinds
    // differ most: after 1 s Restart shows 0 while Yoyo and Incremental show 1. Incremental starts
    // each loop where the last one ended, so 1.5 s gives 1 + 0.5.
    for (int i = 0; i < 6; ++i) {
        Frames(4, kDt);
        EXPECT_NEAR(value, c.at[i], 1e-6) << "after " << (i + 1) * 0.5 << " s";
    }
    // The final loop's end counts as a step as well as the completion, hence three steps and one
    // complete.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t->CompletedLoops(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LoopKinds,
    ::testing::Values(LoopCase{LoopType::Restart, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
                      LoopCase{LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
                      LoopCase{LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f}}));

TEST_F(TweenTest, YoyoMirrorsTheEaseOnTheWayBack) {
    auto t = Float(1.0f, 1.0f);
    t->SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Frames(2, kDt);  // 0.25 s forward
    const float forward = value;
    // Fourteen frames make 1.75 s, which is 0.75 into the way back. That mirrors to 0.25 on the
    // path, and InQuad gives 0.0625 there both times.
    Frames(12, kDt);  // 0.25 s before the end of the way back: the same point of the path
    EXPECT_NEAR(value, forward, 1e-6);
    EXPECT_NEAR(forward, 0.0625f, 1e-6);
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndOneBigStepRunsEveryLoopEnd) {
    int steps = 0;
    bool completed = false;
    auto t = Float(1.0f, 0.25f);
    t->SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        completed = true;
    });
    Frames(40, kDt);  // 5 s: 20 loops
    EXPECT_EQ(steps, 20);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(t->IsPlaying());
    // Complete must leave an endless tween alone: it stays active and goes on looping.
    t->Complete();  // an endless tween has no end to jump to
    EXPECT_TRUE(t->IsActive());
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    for (const bool complete : {false, true}) {
        value = 0.0f;
        int completes = 0, kills = 0;
        auto t = Float(8.0f, 1.0f);
        t->SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        Frames(2, kDt);
        // A quarter of the way to 8 is 2. A plain kill leaves the value there, while completing
        // first writes 8 and runs OnComplete before OnKill.
        t->Kill(complete);
        // Further frames show that nothing writes to the value once the tween is dead.
        Frames(4, kDt);
        EXPECT_FLOAT_EQ(value, complete ? 8.0f : 2.0f) << complete;
        EXPECT_EQ(completes, complete ? 1 : 0);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(t->IsActive());
        t->Kill(true);  // a killed tween stays killed and calls nothing again
        EXPECT_EQ(kills, 1);
    }
}

TEST_F(TweenTest, CallbackOrderOverALife) {
    std::vector<std::string> seen;
    auto t = Float(1.0f, 0.25f);
    t->SetLoops(2)
        .OnStart([&] { seen.push_back("start"); })
        .OnStepComplete([&] { seen.push_back("step"); })
        .OnComplete([&] { seen.push_back("complete"); })
        .OnKill([&] { seen.push_back("kill"); });
    // Exactly two loops of 0.25 s. The last step callback comes before the completion, and the
    // kill that follows completion comes last.
    Frames(4, kDt);
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
}

TEST_F(TweenTest, PauseStopsTheClockAndPlayResumesIt) {
    auto t = Float(1.0f, 1.0f);
    t->SetEase(Ease::Linear);
    Frames(2, kDt);
    t->Pause();
    Frames(4, kDt);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FALSE(t->IsPlaying());
    t->Play();
    // Paused frames are not made up for: only 0.25 s before and 0.25 s after the pause count,
    // giving 0.5 and not 1.
    Frames(2, kDt);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, TimeScalesAndRealTime) {
    // The time scale is global, so it has to be put back to 1 before the test ends, or later tests
    // would stand still.
    Time::set_timeScale(0.0f);
    auto scaled = Float(1.0f, 1.0f);
    float real = 0.0f;
    auto unscaled = Tweens::To<float>([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f);
    // SetUpdate(true) puts this tween on real time, so it advances although the scale is zero.
    unscaled->SetEase(Ease::Linear).SetUpdate(true);
    Frames(4, kDt);
    EXPECT_FLOAT_EQ(value, 0.0f);  // game time stands still
    EXPECT_FLOAT_EQ(real, 0.5f);   // real time goes on
    Time::set_timeScale(1.0f);
    // This tween has not moved yet, so its run begins now. Two frames at double speed make 0.25 *
    // 2 = 0.5 s of its time.
    scaled->SetEase(Ease::Linear).SetTimeScale(2.0f);
    Frames(2, kDt);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstStep) {
    int completes = 0;
    // With no duration there is no fraction of it to compute, so the first step must go straight
    // to the end value and complete.
    auto t = Float(3.0f, 0.0f);
    t->OnComplete([&] { ++completes; });
    Frames(1, kDt);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, RestartAfterCompletionWhenKeptAlive) {
    auto t = Float(1.0f, 0.5f);
    // Without this the tween would be killed on completion, and there would be nothing left to
    // restart.
    t->SetEase(Ease::Linear).SetAutoKill(false);
    Frames(4, kDt);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_TRUE(t->IsActive());
    t->Restart();
    // Restart writes the start value at once; no frame has passed since the call.
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frames(2, kDt);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedDiesWithoutTouchingIt) {
    GameObject* go = scene.CreateGameObject("tile");
    int completes = 0, kills = 0;
    auto t = TransformTweens::Move(go->transform(), {5, 0, 0}, 1.0f);
    t->OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Frames(2, kDt);
    Destroy(go);
    Frames(10, kDt);  // would write through a freed transform if it kept going
    EXPECT_FALSE(t->IsActive());
    // Losing the target counts as a kill and not as a completion, so clean-up that must run in
    // both cases belongs in OnKill.
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, CallbacksMayStartKillAndReplaceTweensWhileTheyRun) {
    float other = 0.0f;
    auto first = Float(1.0f, 0.25f);
    TweenPtr second;
    first->OnComplete([&] {
        // This runs in the middle of the tween update, so adding a tween must not disturb the pass
        // in progress. The new one gets its first step in the next frame.
        second = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.25f);
        second->SetEase(Ease::Linear);
        first->OnComplete(nullptr);  // replacing the running callback is safe
    });
    Frames(2, kDt);
    EXPECT_TRUE(second && second->IsActive());
    EXPECT_FLOAT_EQ(other, 0.0f);  // joins in the next frame
    Frames(1, kDt);
    EXPECT_FLOAT_EQ(other, 0.5f);
    // The tween kills itself, along with everything else, from inside its own update callback.
    second->OnUpdate([&] { Tweens::KillAll(); });
    Frames(1, kDt);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, GlobalLookUpsAndControlsByIdAndTarget) {
    GameObject* a = scene.CreateGameObject("a");
    GameObject* b = scene.CreateGameObject("b");
    auto moveA = TransformTweens::Move(a->transform(), {1, 0, 0}, 1.0f);
    auto scaleA = TransformTweens::Scale(a->transform(), 2.0f, 1.0f);
    auto moveB = TransformTweens::Move(b->transform(), {1, 0, 0}, 1.0f);
    moveB->SetId("InGameCoinGroups");
    auto byTransformId = Float(1.0f, 1.0f);
    // An id can be a transform as well as a string. This tween animates a float and is tied to b
    // only through that id.
    byTransformId->SetId(b->transform());

    EXPECT_TRUE(Tweens::IsTweening(a->transform()));
    EXPECT_TRUE(Tweens::IsTweening("InGameCoinGroups"));
    EXPECT_FALSE(Tweens::IsTweening("nothing"));
    EXPECT_EQ(Tweens::TweensByTarget(a->transform()).size(), 2u);
    EXPECT_EQ(Tweens::Pause(a->transform()), 2);
    EXPECT_TRUE(Tweens::IsTweening(a->transform()));
    // With true, only tweens that are playing count. The paused pair is still found by the plain
    // look-up above.
    EXPECT_FALSE(Tweens::IsTweening(a->transform(), true));
    EXPECT_EQ(Tweens::Play(a->transform()), 2);

    // A key matches the target or the id: both tweens filed under b.
    EXPECT_EQ(Tweens::Kill(b->transform()), 2);
    EXPECT_FALSE(moveB->IsActive());
    EXPECT_FALSE(byTransformId->IsActive());

    auto keep = Float(1.0f, 1.0f);
    keep->SetId("InGameCoinGroups");
    // The listed id is exempt, so keep survives. The two killed are moveA and scaleA, and false
    // means they stop without jumping to their ends.
    EXPECT_EQ(Tweens::KillAll(false, {TweenId("InGameCoinGroups")}), 2);
    EXPECT_TRUE(keep->IsActive());
    EXPECT_FALSE(moveA->IsActive() || scaleA->IsActive());
}

}  // namespace
