// Shared waits and the event wait handle, awaited by real routines.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/EventYieldWait.h"
#include "framework/WaitFor.h"
#include "support/TestScene.h"

namespace {

// Checks that waits are shared by duration while each routine keeps its own clock, and that a
// handle copied into a routine still hears its owner. The runner starts the routines, and Frames
// moves time on until they resume.
class Runner : public engine::Behaviour {};

class WaitsTest : public testing_support::SceneTest {
protected:
    Runner* runner = scene.CreateGameObject("runner")->AddComponent<Runner>();
};

TEST_F(WaitsTest, SecondsAreSharedPerValue) {
    const engine::Wait* half = &Kavro::WaitFor::Seconds(0.5f);
    EXPECT_EQ(&Kavro::WaitFor::Seconds(0.5f), half);
    EXPECT_NE(&Kavro::WaitFor::Seconds(0.25f), half);
    EXPECT_EQ(&Kavro::WaitFor::EndOfFrame(), &Kavro::WaitFor::EndOfFrame());
}

// The starts are 0.3 s apart: at 0.52 s the second has waited only 0.22 s. Adding 1 and 10 shows
// which one ran.
TEST_F(WaitsTest, OneSharedWaitTimesEachSequenceOnItsOwn) {
    int done = 0;
    runner->StartRoutine(Kavro::WaitFor::Seconds(0.5f, [&done] { ++done; }));
    Frames(15, 0.02f);  // 0.3 s
    runner->StartRoutine(Kavro::WaitFor::Seconds(0.5f, [&done] { done += 10; }));
    Frames(11, 0.02f);  // 0.52 s: the first is due, the second not
    EXPECT_EQ(done, 1);
    Frames(15, 0.02f);
    EXPECT_EQ(done, 11);
}

// The handle is taken by value, so the coroutine keeps a copy when the map entry is erased;
// resumed must outlive the routine.
engine::Routine AwaitHandle(Kavro::EventYieldWait handle, bool& resumed) {
    co_await handle;
    resumed = true;
}

TEST_F(WaitsTest, EventWaitResumesAfterTheOwnerDropsIt) {
    std::map<std::string, Kavro::EventYieldWait> waits;
    waits["Tutorial.COMPLETE_TUTORIAL_1"] = Kavro::EventYieldWait();
    EXPECT_TRUE(waits.begin()->second.keepWaiting());
    bool resumed = false;
    runner->StartRoutine(AwaitHandle(waits.begin()->second, resumed));
    Frames(3);
    EXPECT_FALSE(resumed);
    // What the tutorial's handler does when the event arrives.
    waits.begin()->second.set_isKeepWaiting(false);
    waits.erase(waits.begin());
    Frames(1);
    EXPECT_TRUE(resumed);
}

}  // namespace
