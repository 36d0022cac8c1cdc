// The window loop's schedule: frames on time keep to it, a late frame or wake-up is made up by
// the frames after it, and a stall longer than the catch-up starts it afresh.
#include "app/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using Clock = app::FramePacer::Clock;
using std::chrono::milliseconds;

TEST(FramePacerTest, MakesUpLateFramesAndStartsAfreshAfterAStall) {
    app::FramePacer pacer(milliseconds(10), 3);
    const Clock::time_point t0{};
    pacer.Restart(t0);
    struct Step {
        const char* what;
        int endedAt, dueAt;  // ms after t0
    };
    const Step steps[] = {
        {"on time", 4, 10},
        {"a slow frame: the next starts at once", 25, 20},
        {"made up", 28, 30},
        {"three frames behind is still made up", 70, 40},
        {"by frames back to back", 76, 50},
        {"by frames back to back", 82, 60},
        {"by frames back to back", 88, 70},
        {"by frames back to back", 94, 80},
        {"by frames back to back", 96, 90},
        {"on the schedule again", 99, 100},
        {"a stall past the catch-up", 200, 200},
        {"the schedule from there", 203, 210},
    };
    for (const Step& s : steps)
        EXPECT_EQ(pacer.Next(t0 + milliseconds(s.endedAt)), t0 + milliseconds(s.dueAt)) << s.what;
    pacer.Restart(t0 + milliseconds(500));
    EXPECT_EQ(pacer.Next(t0 + milliseconds(503)), t0 + milliseconds(510)) << "after a sleep";
}

}  // namespace
