// Sequences: where items land on the timeline, when callbacks run, nested start values,
// restarting loops, and killing.
#include <gtest/gtest.h>

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "support/TestScene.h"

namespace {

using namespace engine;

// Builds sequences out of small linear tweens, steps the scene by fixed frames and checks the
// animated floats at known times. A sequence is laid out first and then played: placing calls fix
// where each part sits, and once it has started no more parts are taken. Expected values follow
// from the summed frame time, so the frame counts within a test add up from its first Frames call.
// The 0.125 step is a power of two, which keeps those sums exact.
constexpr float kDt = 0.125f;

class SequenceTest : public testing_support::SceneTest {
protected:
    // Both lambdas hold v by reference, so it must outlive the tween's last step. The ease is set
    // because the default, OutQuad, would show 0.75 and not 0.5 at half time.
    ValueTweenerPtr<float> Linear(float& v, float end, float duration) {
        auto t = Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration);
        t->SetEase(Ease::Linear);
        return t;
    }
    float a = 0.0f, b = 0.0f, c = 0.0f;
};

TEST_F(SequenceTest, AppendJoinInsertPrependAndIntervalsPlaceItemsOnTheTimeline) {
    auto seq = Tweens::Sequence();
    auto ta = Linear(a, 1.0f, 1.0f);
    auto tb = Linear(b, 1.0f, 0.5f);
    auto tc = Linear(c, 1.0f, 0.5f);
    seq->Append(ta);  // a: 0 .. 1
    seq->AppendInterval(0.5f);
    EXPECT_FLOAT_EQ(seq->Duration(), 1.5f);
    seq->Append(tb);  // b: 1.5 .. 2
    EXPECT_FLOAT_EQ(seq->lastPlacedAt(), 1.5f);
    // Join takes the start of the last placed item, not the end of the timeline, so the length
    // stays 2.0 here.
    seq->Join(tc);  // c: beside b, 1.5 .. 2
    EXPECT_FLOAT_EQ(seq->lastPlacedAt(), 1.5f);
    // Shifts the parts already placed: a now runs 0.25 to 1.25, b and c run 1.75 to 2.25.
    seq->PrependInterval(0.25f);  // everything 0.25 later
    EXPECT_FLOAT_EQ(seq->Duration(), 2.25f);

    Frames(2, kDt);  // 0.25: a about to start
    EXPECT_FLOAT_EQ(a, 0.0f);
    Frames(4, kDt);  // 0.75
    EXPECT_FLOAT_EQ(a, 0.5f);
    Frames(6, kDt);  // 1.5: a done, the interval running
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Frames(4, kDt);  // 2.0: b and c half way
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    Frames(2, kDt);
    EXPECT_FLOAT_EQ(b, 1.0f);
    // Sixteen frames plus two make 2.25, the full length, and a finished sequence kills itself.
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, InsertAtTimesAndNestedDelaysShiftTheirTweens) {
    auto seq = Tweens::Sequence();
    auto late = Linear(b, 1.0f, 0.5f);
    late->SetDelay(0.25f);
    // The delay counts as part of the nested tween's length: 0.5 + 0.25 + 0.5 = 1.25, which is
    // also the sequence's duration.
    seq->Insert(0.5f, late);  // runs 0.75 .. 1.25
    seq->Insert(0.0f, Linear(a, 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(seq->Duration(), 1.25f);
    Frames(6, kDt);  // 0.75
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Frames(2, kDt);  // 1.0
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(SequenceTest, CallbacksRunOnceInTimeOrderEvenWithinOneStep) {
    std::vector<std::string> seen;
    auto seq = Tweens::Sequence();
    seq->InsertCallback(0.3f, [&] { seen.push_back("0.3"); });
    seq->InsertCallback(0.1f, [&] { seen.push_back("0.1"); });
    seq->PrependCallback([&] { seen.push_back("0"); });
    // The callback at 0.3 has already stretched the timeline, so this interval runs from 0.3 to
    // 1.3. That is why "end" is still absent after four frames, at 1.0, and present after six, at
    // 1.5.
    seq->AppendInterval(1.0f);
    seq->AppendCallback([&] { seen.push_back("end"); });
    seq->OnComplete([&] { seen.push_back("complete"); });
    Frames(1, 0.25f);
    // One step crosses both 0 and 0.1, and the callbacks run by their time, not in the order they
    // were added.
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "0.1"}));
    Frames(3, 0.25f);
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "0.1", "0.3"}));
    Frames(2, 0.25f);
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "0.1", "0.3", "end", "complete"}));
}

TEST_F(SequenceTest, ATweenReadsItsStartWhenTheTimelineReachesIt) {
    // Two moves of one value: the second starts where the first ended.
    auto seq = Tweens::Sequence();
    seq->Append(Linear(a, 4.0f, 0.5f));
    // Its start is read at 0.5, when a is 4. Read while building, it would be 0, and the tween
    // would go from 0 to 0.
    seq->Append(Linear(a, 0.0f, 0.5f));
    Frames(6, kDt);  // 0.75: half way back from 4
    EXPECT_FLOAT_EQ(a, 2.0f);
}

TEST_F(SequenceTest, NestedCallbacksRunAndNestedTweensCannotBeControlledAlone) {
    int starts = 0, completes = 0;
    auto inner = Linear(a, 1.0f, 0.5f);
    inner->OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });
    auto seq = Tweens::Sequence();
    seq->Append(inner).AppendInterval(0.5f);
    // Once nested, a tween is driven by its sequence alone, so neither this call nor the next has
    // an effect and inner still completes.
    inner->Kill();
    inner->Pause();
    Frames(8, kDt);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(a, 1.0f);
    // Only top-level tweens are found by look-ups.
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(SequenceTest, RestartLoopsPutEveryPartBackAndRunItsCallbacksAgain) {
    int landings = 0;
    auto seq = Tweens::Sequence();
    seq->Append(Linear(a, 1.0f, 0.5f));
    seq->Append(Linear(b, 1.0f, 0.5f));
    seq->AppendCallback([&] { ++landings; });
    seq->SetLoops(2, LoopType::Restart);
    // Crossing 1.0 ends the first loop: its callback runs, then both values go back to 0 before a
    // plays its first 0.25 again.
    Frames(10, kDt);  // 1.25: second loop, a half way again, b back at its start
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_EQ(landings, 1);
    Frames(6, kDt);
    EXPECT_EQ(landings, 2);
    // The last loop has no successor, so b keeps its end value and is not reset.
    EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, YoyoSequencePlaysItsTimelineBackwards) {
    auto seq = Tweens::Sequence();
    seq->Append(Linear(a, 1.0f, 0.5f));
    seq->Append(Linear(b, 1.0f, 0.5f));
    seq->SetLoops(2, LoopType::Yoyo);
    // Half a second into the way back mirrors to 1.0 - 0.5 = 0.5 on the timeline, the border
    // between the two parts.
    Frames(12, kDt);  // 1.5 = 0.5 into the way back: b back at 0, a still at 1
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    Frames(4, kDt);
    EXPECT_FLOAT_EQ(a, 0.0f);
}

TEST_F(SequenceTest, KillingASequenceKillsItsPartsAndCompletingItFinishesThem) {
    int innerKills = 0;
    auto inner = Linear(a, 1.0f, 1.0f);
    inner->OnKill([&] { ++innerKills; });
    auto seq = Tweens::Sequence();
    seq->Append(inner).Append(Linear(b, 1.0f, 1.0f));
    Frames(2, kDt);
    // At 0.25 the second tween has not begun, yet completing still brings b to its end value. The
    // parts are then killed with the sequence, each OnKill running once.
    seq->Kill(true);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(innerKills, 1);
    EXPECT_FALSE(inner->IsActive());
}

TEST_F(SequenceTest, ItemsAreRefusedOnceStartedAndEndlessPartsPlayOnce) {
    auto endless = Linear(a, 1.0f, 0.5f);
    endless->SetLoops(-1);
    auto seq = Tweens::Sequence();
    seq->Append(endless);
    // Nesting cuts endless loops to a single one, since a part without an end would leave the
    // sequence without a length.
    EXPECT_EQ(endless->Loops(), 1);
    Frames(1, kDt);
    // The first frame has started the sequence, so this Append changes neither the item count nor
    // the duration.
    seq->Append(Linear(b, 1.0f, 1.0f));
    EXPECT_EQ(seq->itemCount(), 1u);
    EXPECT_FLOAT_EQ(seq->Duration(), 0.5f);
}

TEST_F(SequenceTest, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    // Three frames reach 0.375, short of the delay; six reach 0.75, and the call has run just
    // once.
    Frames(3, kDt);
    EXPECT_EQ(calls, 0);
    Frames(3, kDt);
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, APartWhoseTargetDiesStopsWhileTheRestPlaysOn) {
    GameObject* coin = scene.CreateGameObject("coin");
    auto seq = Tweens::Sequence();
    seq->Append(TransformTweens::Move(coin->transform(), {10, 0, 0}, 1.0f));
    seq->Join(Linear(a, 1.0f, 1.0f));
    Frames(2, kDt);
    // The move is a quarter done when its transform goes away. It must stop writing from here on,
    // while the joined tween still reaches its end.
    DestroyImmediate(coin);
    Frames(8, kDt);
    EXPECT_FLOAT_EQ(a, 1.0f);
}

}  // namespace
