// Routine waits: scaled against real time, frame edges, nesting, and stopping with the owner.
#include <gtest/gtest.h>

#include <vector>

#include "support/TestScene.h"

namespace {

using engine::Routine;
using engine::Wait;

// Runs small coroutines on a behaviour and records the frame number each time one gets past a
// wait. A test starts a routine, runs a number of frames and compares the marks with the frames it
// expects, at sixty frames to the second. A routine belongs to the host that started it, so
// deactivating or destroying the host's object ends it.
class Host : public engine::Behaviour {
public:
    std::vector<int64_t> marks;  // frame numbers at which the routine went past a wait

    Routine WaitSeconds(double s) {
        co_await Wait::Seconds(s);
        marks.push_back(engine::Time::frameCount());
    }
    Routine WaitRealtime(double s) {
        co_await Wait::SecondsRealtime(s);
        marks.push_back(engine::Time::frameCount());
    }
    Routine FrameByFrame() {
        marks.push_back(engine::Time::frameCount());
        co_await Wait::NextFrame();
        marks.push_back(engine::Time::frameCount());
        co_await Wait::NextFrame();
        marks.push_back(engine::Time::frameCount());
    }
    Routine EndOfFrame(bool* atEnd) {
        co_await Wait::EndOfFrame();
        *atEnd = true;
    }
    Routine Child() {
        co_await Wait::NextFrame();
        // The added 100 tells the child's marks from the parent's in the shared list.
        marks.push_back(100 + engine::Time::frameCount());
    }
    Routine Parent() {
        co_await Child();
        marks.push_back(engine::Time::frameCount());
    }
    // The flag is read through the pointer at each check, so it must outlive the routine.
    Routine Until(const bool* flag) {
        co_await Wait::Until([flag] { return *flag; });
        marks.push_back(engine::Time::frameCount());
    }
    // Never returns by itself; it ends only when it is stopped or its owner goes.
    Routine Forever() {
        for (;;) {
            co_await Wait::NextFrame();
            marks.push_back(engine::Time::frameCount());
        }
    }
};

class RoutineTest : public testing_support::SceneTest {
protected:
    Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
};

// The expected frame is seconds / timeScale * 60, and at least 1: one second at half speed takes
// 120 frames.
struct SecondsCase {
    double seconds;
    float timeScale;
    int64_t expectedFrame;
};

class RoutineSecondsTest : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(RoutineSecondsTest, ResumesOnFirstFrameWithEnoughTime) {
    const SecondsCase c = GetParam();
    engine::Time::set_timeScale(c.timeScale);
    host->StartRoutine(host->WaitSeconds(c.seconds));
    // Well past the longest case of 120 frames, so the single mark also shows that the routine
    // does not resume twice.
    Frames(200);
    ASSERT_EQ(host->marks.size(), 1u);
    EXPECT_EQ(host->marks[0], c.expectedFrame);
}

INSTANTIATE_TEST_SUITE_P(Table, RoutineSecondsTest,
                         ::testing::Values(SecondsCase{1.0, 1.0f, 60},  // no extra frame from drift
                                           SecondsCase{0.5, 1.0f, 30},
                                           SecondsCase{0.0, 1.0f, 1},    // at least the next frame
                                           SecondsCase{1.0, 0.5f, 120},  // scaled time is slower
                                           SecondsCase{2.0, 2.0f, 60}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// At scale zero scaled time stands still, so only a wait on real time can finish: 0.5 * 60 = frame
// 30.
TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
    engine::Time::set_timeScale(0.0f);
    host->StartRoutine(host->WaitRealtime(0.5));
    Frames(40);
    EXPECT_EQ(host->marks, (std::vector<int64_t>{30}));
}

TEST_F(RoutineTest, StartRunsToFirstWaitThenOneStepPerFrame) {
    host->StartRoutine(host->FrameByFrame());
    // The first mark is made inside StartRoutine, before any frame has run. The third frame adds
    // nothing, because the routine ended on the second.
    EXPECT_EQ(host->marks, (std::vector<int64_t>{0}));
    Frames(3);
    EXPECT_EQ(host->marks, (std::vector<int64_t>{0, 1, 2}));
    EXPECT_FALSE(host->HasRoutines());
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameAfterUpdate) {
    bool atEnd = false;
    host->StartRoutine(host->EndOfFrame(&atEnd));
    // RunFrame alone must not resume the wait; the end of the frame is a separate step that the
    // test runs by hand.
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(atEnd);
    scene.RunEndOfFrame();
    EXPECT_TRUE(atEnd);
}

TEST_F(RoutineTest, AwaitedChildRunsFirst) {
    host->StartRoutine(host->Parent());
    Frames(2);
    // The child runs up to its wait as soon as the parent starts. On frame 1 it marks 101 and
    // finishes, and the parent goes on in that same frame instead of losing one.
    EXPECT_EQ(host->marks, (std::vector<int64_t>{101, 1}));
}

TEST_F(RoutineTest, UntilWaitsForCondition) {
    bool flag = false;
    host->StartRoutine(host->Until(&flag));
    Frames(5);
    EXPECT_TRUE(host->marks.empty());
    flag = true;
    Frames(1);
    // The flag is set between frames 5 and 6, so the next check, on frame 6, lets the routine
    // through.
    EXPECT_EQ(host->marks, (std::vector<int64_t>{6}));
}

TEST_F(RoutineTest, DeactivatingOwnerStopsRoutines) {
    host->StartRoutine(host->Forever());
    Frames(2);
    host->gameObject()->SetActive(false);
    // Switching the object back on does not revive the routine: the marks stop at frame 2 although
    // three more frames run.
    host->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(host->marks, (std::vector<int64_t>{1, 2}));
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatOne) {
    auto a = host->StartRoutine(host->Forever());
    host->StartRoutine(host->WaitSeconds(0.05));
    // Stopped before its first frame, this one leaves no mark. The other waits 0.05 * 60 = 3
    // frames and is untouched.
    host->StopRoutine(a);
    Frames(5);
    EXPECT_EQ(host->marks, (std::vector<int64_t>{3}));
}

TEST_F(RoutineTest, RoutineOnInactiveObjectDoesNotStart) {
    host->gameObject()->SetActive(false);
    // The returned handle tests as false when nothing was started.
    EXPECT_FALSE(host->StartRoutine(host->Forever()));
    EXPECT_FALSE(host->HasRoutines());
}

TEST_F(RoutineTest, DestroyedOwnerTakesItsRoutinesAlong) {
    host->StartRoutine(host->Forever());
    engine::Destroy(host->gameObject());
    Frames(3);  // ASan would see a routine outliving its owner
    // The host is gone by now, so the check asks the scene and does not touch the host pointer.
    EXPECT_TRUE(scene.roots().empty());
}

}  // namespace
