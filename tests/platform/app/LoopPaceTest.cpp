// The pace of frames while only endless loops move: about half a pixel of their motion apart.
#include "platform/app/LoopPace.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/app/FrameDemand.h"

namespace {

using engine::FrameDemand;
using engine::LoopPace;

// Feeds one pace object a series of drawn and unchanged frames and checks the wait it asks for
// after each. The steps share that object, so their order matters: a wait may at most double from
// one step to the next, but may shrink at once.
TEST(LoopPaceTest, FramesComeAsFarApartAsTheLoopsTakeToMoveHalfAPixel) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double fastest = FrameDemand::kLoopSeconds,
                     slowest = FrameDemand::kSlowestLoopSeconds;
    struct Step {
        const char* what;
        double since, moved;  // a frame drawn; a negative `since`: a frame with nothing new
        double pace;
    };
    // The wait aims at since * 0.5 / moved, held between fastest and slowest: a pixel in 0.1 s
    // gives 0.05 s, while 0.01 pixels in 0.25 s would give 12.5 s and is cut to slowest.
    const Step steps[] = {
        {"a quarter pixel: twice as long, but slowing one doubling a frame", 1.0 / 30, 0.25,
         2 * fastest},
        {"half a pixel in a tenth of a second", 0.1, 0.5, 0.1},
        {"a pixel in a tenth: faster at once", 0.1, 1.0, 0.05},
        {"fast motion keeps the fastest pace", 0.05, 4.0, fastest},
        {"other pictures or quads: the fastest pace", 0.1, inf, fastest},
        {"nothing new", -1, 0, 2 * fastest},
        {"nothing new again", -1, 0, 4 * fastest},
        {"a crawl never waits past the slowest pace", 0.25, 0.01, slowest},
        {"drawn with no motion (a window uncovered)", 0.25, 0.0, slowest},
    };
    LoopPace pace;
    EXPECT_DOUBLE_EQ(pace.seconds(), fastest);
    for (const Step& s : steps) {
        if (s.since < 0)
            pace.Unchanged();
        else
            pace.Drawn(s.since, s.moved);
        EXPECT_NEAR(pace.seconds(), s.pace, 1e-9) << s.what;
    }
}

}  // namespace
